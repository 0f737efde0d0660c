/*
 * Carries the reward of a won battle from debt to payment. `Owe` launches the plain reward on the
 * ore display as owed; later the panel lands it, by its plain button at rate 1 or through the ad
 * at rate 2. Both ways end in `获取奖励`, where `TakeReward` decides whether the claim still goes
 * through. `PayOwed` lands the same plain amounts without the panel, from a row that the caller
 * passes in. The amounts are worked out from the battle's row each time, so launching and landing
 * must use the same row.
 */
#include "game/panels/battle/UIBattleVictory.h"

#include "engine/canvas/text.h"
#include "game/battle/flow/BattleManger.h"
#include "game/buildings/traders/BuildingTreatmentsForIsland.h"
#include "game/core/time/Timer.h"
#include "game/data/DataManager.h"
#include "game/data/GlobalDataManager.h"
#include "game/data/battle/BattleDataManager.h"
#include "game/data/equipment/ModelDataManager.h"
#include "game/data/world/WorldDataManager.h"
#include "game/mining/actors/Player.h"
#include "game/mining/drops/ParMove.h"
#include "game/panels/battle/UIBoat.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/analytics/AnalyticDataHelper.h"
#include "game/ui/hud/UIOre.h"
#include "platform/random.h"

namespace game {
namespace {

constexpr AdsEvent placement = AdsEvent::副本双倍奖励;
constexpr int victory_task = 3;     // The visitor's task of winning battles.
constexpr int coin_burst_row = 17;  // In the table "model".
constexpr float coin_hover_seconds = 0.2f;
constexpr int level_after_first_victory = 2;
constexpr int most_victories_without_healer = 3;

struct Reward {
    Amount gold, gems, ore;
};

// Gold and ore pass through `Revenue` before the rate is applied, while gems are taken from the
// row as they are. A rate of 0 gives nothing, which the claim relies on for its extra part.
Reward RewardOfBattle(const BattleData& row, int rate) {
    return {WorldDataManager::Revenue(row.PassReward) * rate, row.PassReward1 * rate,
            WorldDataManager::Revenue(row.PassReward2) * rate};
}

Reward RewardOfBattle(int rate) {
    return RewardOfBattle(*BattleManger::Instance->battleData, rate);
}

void CountForVisitor() {
    Account& account = *DataManager::mAccount;
    if (account.mMysteriousCount() == victory_task) account.SetMysteriousGoldNum(account.MysteriousGoldNum() + 1);
}

// The healer comes by chance, at a set level, or for certain after three claims in a row without
// him. The count then runs 0, 1, 2, 3, and the fourth claim brings him and sets it back to 0. He
// is shown only if his building exists and the player has a next armor level.
void RollForHealer() {
    const int victories = BattleManger::TreatmentsForIslandCount();
    const bool comes = platform::random::value() <= Global::Float("storeRate") ||
                       BattleManger::level() == level_after_first_victory || victories >= most_victories_without_healer;
    BattleManger::SetTreatmentsForIslandCount(comes ? 0 : victories + 1);
    const auto& healer = BuildingTreatmentsForIsland::instance;
    if (comes && healer && Player::Instance->nextArmorLevelDataForIsland) healer->SetShow();
}

}  // namespace

// Launches at rate 1, since nobody knows yet whether the player will watch the ad. The claim
// launches the difference.
void UIBattleVictory::Owe() {
    const Reward owed = RewardOfBattle(1);
    UIOre& hud = UIOre::I();
    hud.LaunchGold(owed.gold);
    hud.LaunchGems(owed.gems);
    hud.LaunchOre(owed.ore);
}

void UIBattleVictory::PayOwed(const BattleData& row) {
    const Reward owed = RewardOfBattle(row, 1);
    UIOre& hud = UIOre::I();
    hud.LandGold(owed.gold);
    hud.LandGems(owed.gems);
    hud.LandOre(owed.ore);
}

void UIBattleVictory::Show() {
    LoadPrefab("UI/UIBattleVictory", UILayer::Canvas2DMain);
    UIBoat::I().次数操作();
    CountForVisitor();
    // Goes back to the plain rate, in case an earlier claim by ad left it at 2.
    BetRate = 1;
    gamebg = _mono->FindGameObject("背景屋");
    gamebg->set_active(false);

    AnalyticDataHelper::Setadv_pageshow(AdsType::adv激励视频, placement);
    BindButton("双倍奖励", [this] {
        AnalyticDataHelper::Setadv_clik(AdsType::adv激励视频, placement);
        AdsManager::instance->TryShowRewardAds(placement, {}, this);
    });
    BindButton("下一关", [this] { 获取奖励(); });

    const Reward reward = RewardOfBattle(BetRate);
    ShowAmount("金币数", reward.gold);
    ShowAmount("砖石", reward.gems);
    ShowAmount("矿石", reward.ore);
    UIBaseAniDestory::Show();
}

void UIBattleVictory::ShowAmount(std::string_view control, Amount amount) {
    const Ref<Text> label = _mono->Find<Text>(control);
    label->set_text(UIOre::OnValue(amount));
    // Hides the whole entry, two levels above the label, when the battle pays none of this kind.
    label->object().parent()->parent()->set_active(amount != 0);
}

void UIBattleVictory::OnAdRewarded() {
    // The rate has to be set before the claim, which reads it to work out both the full and the
    // extra amount.
    BetRate = 2;
    获取奖励();
}

// An ad that was slow to come may pay out after the plain reward has been taken. The reward at `BetRate` 1 is owed
// since the victory, so only the rest is added to what is owed before all of it is paid.
void UIBattleVictory::获取奖励() {
    // `TakeReward` is asked last, so a hidden panel or a missing battle never reaches it. When it
    // refuses, nothing is paid, which keeps the button and a late ad from both paying.
    if (!_isShow || !BattleManger::Instance || !BattleManger::Instance->TakeReward()) return;
    Hide();
    gamebg->set_active(true);
    BattleManger::Instance->InitEnterObj(true);
    BattleManger::Instance->BattleGameOver();

    // If the plain reward is 100 gold, 100 is owed already. At rate 1 `more` is 0 and 100 lands;
    // at rate 2 another 100 is launched and 200 lands. What lands thus matches what was launched.
    const Reward reward = RewardOfBattle(BetRate), more = RewardOfBattle(BetRate - 1);
    UIOre& hud = UIOre::I();
    hud.LaunchGold(more.gold);
    hud.LaunchGems(more.gems);
    hud.LaunchOre(more.ore);
    ShowerCoins();
    hud.FlyOwed(reward.gold, reward.gems);
    hud.LandOre(reward.ore);
    RollForHealer();
}

void UIBattleVictory::ShowerCoins() {
    const Ref<ParMove> coins = ModelDataManager::Instance()
                                   .mGroups[coin_burst_row]
                                   .CreateModel(canvasRoot().FormTrans())
                                   ->get_or_add<ParMove>();
    // The coins own the timer and are held by its callback. They hover for a moment where they
    // appear before they head for the gold counter.
    Timer::After(coin_hover_seconds, coins, [coins] { coins->SetTarget(UIOre::I().OnGoldTran()); });
}

}  // namespace game
