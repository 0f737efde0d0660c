/// Where in the game an ad was asked for. The number is reported with the ad, so none may change.
#pragma once

#include <string>

namespace game {

enum class AdsEvent {
    NONE = 0,

    // Interstitials.
    主屋升级 = 1,                        ///< Main-house upgrade.
    挖矿机升级 = 2,                      ///< Mining-machine upgrade.
    矿场升级 = 3,                        ///< Mine upgrade.
    武器升级 = 4,                        ///< Weapon upgrade.
    防具升级 = 5,                        ///< Armour upgrade.
    治疗商店回复按钮 = 6,                ///< Healer restore button.
    兵营升级 = 7,                        ///< Barracks upgrade.
    炮塔升级 = 8,                        ///< Turret upgrade.
    从家园进入副本时 = 9,                ///< Entering a battle level from home.
    完全清理掉一波家园入侵者 = 10,       ///< A wave of home invaders fully cleared.
    副本战斗胜利 = 11,                   ///< Battle level won.
    副本胜利后超过15s进入下一关时 = 12,  ///< Entering the next level more than 15 s after a win.
    稀有矿石激励 = 13,                   ///< Rare ore.
    洞穴改造 = 14,                       ///< Cave conversion.
    新矿场升级 = 15,                     ///< New-mine upgrade.
    成功占领岛屿 = 16,                   ///< Island captured.
    家园入侵胜利 = 17,                   ///< Home raid won.
    地震波 = 18,                         ///< Quake wave.
    矿车挖矿 = 19,                       ///< Mine-cart mining.
    家园保底插屏 = 20,                   ///< Home backstop interstitial.
    副本战斗失败 = 21,                   ///< Battle level lost.
    道具插屏打点 = 22,                   ///< Prop interstitial.
    潜艇探索 = 23,                       ///< Submarine exploration.
    金色矿堆 = 24,                       ///< Golden ore pile.

    // Rewarded ads.
    主屋免费获得矿石按钮 = 101,  ///< Main house, free-ore button.
    挖矿机免费升级 = 102,        ///< Mining machine, free upgrade.
    矿场免费升级 = 103,          ///< Mine, free upgrade.
    兵营免费升级 = 104,          ///< Barracks, free upgrade.
    炮塔免费升级 = 105,          ///< Turret, free upgrade.
    交易商店最佳折扣 = 106,      ///< Trading shop, best discount.
    继续交易 = 107,              ///< Continue trading.
    一袋金币获得 = 108,          ///< Bag of gold.
    钻石镐获得 = 109,            ///< Diamond pickaxe.
    洞穴免费改造 = 110,          ///< Free cave conversion.
    新矿场免费升级 = 111,        ///< New mine, free upgrade.
    免费升级武器 = 112,          ///< Free weapon upgrade.
    双倍矿石获取 = 113,          ///< Double ore.
    矿堆刷新 = 114,              ///< Ore-pile refresh.
    宝石宝箱 = 115,              ///< Gem chest.
    商店折扣 = 116,              ///< Shop discount.
    离线双倍 = 117,              ///< Offline earnings doubled.
    副本新装备 = 118,            ///< New battle gear.
    人质新武器 = 119,            ///< Hostage's new weapon.
    潜艇全部探索 = 120,          ///< Submarine, explore all.
    潜艇立即返回 = 121,          ///< Submarine, return now.
    超级矿车 = 122,              ///< Super mine cart.
    倒计时进入副本 = 123,        ///< Countdown battle entry.
    副本双倍奖励 = 124,          ///< Battle reward doubled.
    副本重生 = 125,              ///< Battle revive.
    道具金币激励打点 = 126,      ///< Prop, gold reward.
    道具砖石激励打点 = 127,      ///< Prop, gem reward.
    广告砖石激励打点 = 128,      ///< Ad gem reward.
};

/// The kind of an ad, reported as "ads_type".
enum class AdsType {
    adi插屏广告 = 1,  ///< Interstitial.
    adv激励视频 = 2,  ///< Rewarded.
    banner = 3,
    splash = 4,
};

/// The member's name; the number in decimal for one that has none.
std::string NameOf(AdsEvent placement);

}  // namespace game
