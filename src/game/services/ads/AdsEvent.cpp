/*
 * Turns a placement number into its name through two tables that follow the order of the enum, one
 * from 0 and one from 101. A new enum member needs its name at the same position here, or the
 * names after it shift.
 */
#include "game/services/ads/AdsEvent.h"

#include <iterator>

namespace game {
namespace {

// clang-format off
constexpr const char* interstitial_names[] = {
    "NONE", "主屋升级", "挖矿机升级", "矿场升级", "武器升级", "防具升级", "治疗商店回复按钮", "兵营升级",
    "炮塔升级", "从家园进入副本时", "完全清理掉一波家园入侵者", "副本战斗胜利", "副本胜利后超过15s进入下一关时",
    "稀有矿石激励", "洞穴改造", "新矿场升级", "成功占领岛屿", "家园入侵胜利", "地震波", "矿车挖矿", "家园保底插屏",
    "副本战斗失败", "道具插屏打点", "潜艇探索", "金色矿堆",
};
constexpr const char* rewarded_names[] = {
    "主屋免费获得矿石按钮", "挖矿机免费升级", "矿场免费升级", "兵营免费升级", "炮塔免费升级", "交易商店最佳折扣",
    "继续交易", "一袋金币获得", "钻石镐获得", "洞穴免费改造", "新矿场免费升级", "免费升级武器", "双倍矿石获取",
    "矿堆刷新", "宝石宝箱", "商店折扣", "离线双倍", "副本新装备", "人质新武器", "潜艇全部探索", "潜艇立即返回",
    "超级矿车", "倒计时进入副本", "副本双倍奖励", "副本重生", "道具金币激励打点", "道具砖石激励打点",
    "广告砖石激励打点",
};
// clang-format on

}  // namespace

// 118 gives 118 - 101 = 17, which is "副本新装备". 50 lies past the first table and before the second,
// so it comes back as "50".
std::string NameOf(AdsEvent placement) {
    const int number = static_cast<int>(placement);
    const int rewarded = number - static_cast<int>(AdsEvent::主屋免费获得矿石按钮);
    if (number >= 0 && number < std::ssize(interstitial_names)) return interstitial_names[number];
    if (rewarded >= 0 && rewarded < std::ssize(rewarded_names)) return rewarded_names[rewarded];
    return std::to_string(number);
}

}  // namespace game
