/*
 * Fills one upgrade panel for either kind of mine. Binding a mine sets a flag, and that flag then
 * selects the title, the pictures, the ad placements and the level table. Price, next-level check
 * and figures all read their rows through the same table choice, so they cannot disagree about the
 * kind. A mine has to be bound before the panel is shown, because showing it reads the price
 * first.
 */
#include "game/panels/buildings/UIMiningMachine.h"

#include "engine/canvas/text.h"
#include "game/buildings/mines/BuildingMine.h"
#include "game/data/mining/GiantRockDataManager.h"
#include "game/data/mining/MiningMachineDataManager.h"
#include "game/services/ads/AdsEvent.h"
#include "game/ui/hud/UIOre.h"
#include "game/ui/text/LanguagesManager.h"

namespace game {

UIMiningMachine::UIMiningMachine() {
    LoadPanel("UI/UIMiningMachine", {});
    Title_Text = mono()->Find<Text>("采矿升级说明");
    mining_text = mono()->FindAll<Text>("说明");
    Gmain = mono()->FindGameObjectArray("矿堆");
    advertisingbg_Text = mono()->Find<Text>("广告获得材料");
}

void UIMiningMachine::OnBuildingMine(Ref<BuildingMine> mine) {
    // Read before the move below, which takes `mine` away.
    is_machine_ = mine->GMin;
    BuildingMine_num = std::move(mine);
    Title_Text->set_text(LanguagesManager::Name(is_machine_ ? "mine1" : "mine2"));
    // The first half belongs to the machine: of four pictures, 0 and 1 show when the flag is true,
    // 2 and 3 when it is false.
    for (std::size_t i = 0; i < Gmain.size(); ++i) Gmain[i]->set_active((i < Gmain.size() / 2) == is_machine_);
}

void UIMiningMachine::Show() {
    UIOre::I().TotalGoldBool(-Price());  // A player who is short of gold finds a chest.
    UpgradePanel::Show();
}

AdsEvent UIMiningMachine::FreeUpgradePlacement() const {
    return is_machine_ ? AdsEvent::挖矿机免费升级 : AdsEvent::矿场免费升级;
}

AdsEvent UIMiningMachine::InterstitialPlacement() const {
    return is_machine_ ? AdsEvent::挖矿机升级 : AdsEvent::矿场升级;
}

const RowIndex<int, MiningMachineData>& UIMiningMachine::Levels() const {
    return is_machine_ ? MiningMachineDataManager::Instance().MiningArray
                       : GiantRockDataManager::Instance().MiningArray;
}

// The table's size is also the last level: with 10 rows, level 9 can still rise and level 10
// cannot. Without a mine the answer is false.
bool UIMiningMachine::MiningMachine_lv() const {
    return BuildingMine_num && BuildingMine_num->LV() < Levels().size();
}

// The cost of rising stands in the row of the current level, not in that of the next.
Amount UIMiningMachine::Price() const {
    return MineLevel(Levels(), BuildingMine_num->LV()).upgradeCostGoldlong;
}

void UIMiningMachine::RaiseLevel() {
    BuildingMine_num->OnStart_Rock(BuildingMine_num->LV() + 1);
}

void UIMiningMachine::ShowFigures() {
    const int level = BuildingMine_num->LV();
    OnTitle(MineLevel(Levels(), level), MineLevel(Levels(), level + 1));
    const std::string level_line = LanguagesManager::Name("level") + " " + UIOre::OnValue(level);
    mining_text.at(4)->set_text(level_line);
    advertisingbg_Text->set_text(level_line);
}

void UIMiningMachine::OnTitle(const MiningMachineData& now, const MiningMachineData& next) {
    const std::string a_minute = LanguagesManager::Name("time1");
    mining_text.at(0)->set_text(LanguagesManager::Name("capacity") + UIOre::OnValue(now.Storage()));
    mining_text.at(1)->set_text(UIOre::OnValue(next.Storage()));
    mining_text.at(2)->set_text(LanguagesManager::Name("efficient") + UIOre::OnValue(now.Output()) + a_minute);
    mining_text.at(3)->set_text(UIOre::OnValue(next.Output()) + a_minute);
}

}  // namespace game
