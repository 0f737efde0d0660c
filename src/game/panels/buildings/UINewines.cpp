/*
 * Runs the new mine's panel, which joins three jobs: upgrading through the base panel's overrides,
 * hiring through the shared miner offer, and a guided lesson. The mine and its island are stored
 * first, since nearly everything else reads the mine's current table row. A hire redraws the miner
 * places, and both hiring and hiding end the lesson. The lesson is on exactly while the guide's
 * callback is held, and input stays off for that time.
 */
#include "game/panels/buildings/UINewines.h"

#include "engine/canvas/text.h"
#include "game/buildings/mines/BuildingNewines.h"
#include "game/core/Const.h"
#include "game/core/input/InputManager.h"
#include "game/data/DataManager.h"
#include "game/data/mining/NewinesDataManager.h"
#include "game/data/world/WorldDataManager.h"
#include "game/services/ads/AdsEvent.h"
#include "game/services/analytics/AnalyticDataHelper.h"
#include "game/ui/hud/UIOre.h"
#include "game/ui/text/LanguagesManager.h"
#include "game/world/guide/UINewhand1.h"

namespace game {

UINewines::UINewines() {
    LoadPanel("UI/UINewines", {});
    mining_text = mono()->FindAll<Text>("说明");
    advertisingbg_Text = mono()->Find<Text>("广告获得材料");
    新手状态 = mono()->FindGameObject("新手状态");
    offer_.Bind(*mono(), this, [this] { Hire(); });
}

// The mine must be stored before `Show`, which reads its price and miner count at once.
void UINewines::OnNew(Ref<BuildingNewines> newines, int id) {
    newine = std::move(newines);
    this->id = id;
    Show();
    RefreshMinerInfo();
}

void UINewines::Show() {
    // Asked for their side effect: what the player is short of drops in a chest.
    UIOre::I().TotalGoldBool(-Price());
    // Asks about gems only between the first miner and the last place: with 3 places, 1 or 2 hired
    // miners ask, 0 or 3 do not.
    if (const int hired = newine->MinerCount(); hired > 0 && hired < MapArray().MinerSlots())
        UIOre::I().TotalGemstoneBool(-MapArray().MinerPrice(hired));

    // Not the base's, because this panel reports its page with every refresh.
    插屏广告播放 = DataManager::OtherChannel() == Const::adi;
    UIBaseAni::Show();
    UpdatedParameter();
}

// The lesson ends first, so closing the panel gives input back.
void UINewines::Hide() {
    返回();
    UpgradePanel::Hide();
}

// Upgrading.

AdsEvent UINewines::FreeUpgradePlacement() const {
    return AdsEvent::新矿场免费升级;
}

AdsEvent UINewines::InterstitialPlacement() const {
    return AdsEvent::新矿场升级;
}

const NewinesData& UINewines::MapArray() const {
    return *newine->tableNewinesData;
}

// An ad may outlast the mine's scene.
bool UINewines::MiningMachine_lv() const {
    return newine && NewinesDataManager::Instance().HasLevel(newine->LV() + 1, id);
}

Amount UINewines::Price() const {
    return MapArray().upgradeCostGoldlong;
}

void UINewines::RaiseLevel() {
    newine->OnStart_Rock(newine->LV() + 1);
    NewinesDataManager::Instance().矿场数量();
}

// The level is checked again here, because the mine may have gone or reached its last level while
// the ad ran.
void UINewines::GrantAdReward() {
    if (!CanUpgrade()) return;
    RaiseLevel();
    UpdatedParameter();
}

void UINewines::ShowFigures() {
    // At the last level there is no next row to fetch, so the current one fills both columns.
    OnTitle(MapArray(), CanUpgrade() ? *NewinesDataManager::Instance().GetData(newine->LV() + 1, id) : MapArray());
    AnalyticDataHelper::Setadv_pageshow(AdsType::adv激励视频, FreeUpgradePlacement(), id);
}

void UINewines::OnTitle(const NewinesData& now, const NewinesData& next) {
    const auto capacity = [](const NewinesData& row) {
        return UIOre::OnValue(WorldDataManager::Revenue(row.capacitylong));
    };
    const auto multiplier = [](const NewinesData& row) {
        return (DataManager::OtherChannel() == Const::theim ? "+" : "x") + UIOre::OnValue(row.stoneValue);
    };
    const std::string level_line = fmt::format("{} {}", LanguagesManager::Name("level"), now.lv);
    const std::string lines[] = {LanguagesManager::Name("capacity") + capacity(now), capacity(next),
                                 LanguagesManager::Name("mine") + multiplier(now), multiplier(next), level_line};
    for (std::size_t i = 0; i < std::size(lines); ++i) mining_text.at(i)->set_text(lines[i]);
    advertisingbg_Text->set_text(level_line);
}

// Hiring.

void UINewines::RefreshMinerInfo() {
    const std::vector<Ref<Object>> places = offer_.显示状态->children();
    // With 2 slots, places 0 and 1 show and the rest are hidden.
    for (int i = 0; i < std::ssize(places); ++i) places[i]->set_active(i < MapArray().MinerSlots());
    offer_.Refresh(*newine);
}

// A miner is created only once the payment went through. The lesson ends either way, so a player
// without the means is not held.
void UINewines::Hire() {
    if (newine->PayForMiner()) {
        newine->CreateMiner();
        RefreshMinerInfo();
    }
    返回();
}

// The lesson.

void UINewines::判断是否打开(bool) {
    InputManager::Instance().isInputEnable = false;
    新手引导 = UINewhand1::I().OnUpData(offer_.下方按钮, false);
    新手状态->set_active(true);
    Show();
}

// Does nothing outside the lesson, so a hire followed by a close ends it just once.
void UINewines::返回() {
    if (!新手引导) return;
    InputManager::Instance().isInputEnable = true;
    新手状态->set_active(false);
    // The member is emptied before the callback runs, so a callback that closes this panel finds
    // no lesson left to end.
    std::exchange(新手引导, nullptr)();
}

}  // namespace game
