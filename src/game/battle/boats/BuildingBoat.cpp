/*
 * Takes the player off a battle map once. Stepping into the ring hands the trip home to the ferry,
 * and other callers pass their own action through the same EnterBox, so whoever boards first uses
 * up the only departure. The home action runs behind the cover: it loads the home scene, then
 * settles the HUD, the analytics and the account.
 */
#include "game/battle/boats/BuildingBoat.h"

#include "engine/assets/fields.h"
#include "game/battle/flow/BattleManger.h"
#include "game/battle/flow/BattleTrip.h"
#include "game/core/behaviours/RTEvent.h"
#include "game/data/DataManager.h"
#include "game/panels/battle/UIBattle.h"
#include "game/services/analytics/AnalyticDataHelper.h"
#include "game/ui/hud/UIOre.h"

namespace game {

REGISTER_COMPONENT(BuildingBoat);

void BuildingBoat::describe(Fields& fields) {
    BuildingObj::describe(fields);
    ferry_.describe(fields);
    fields.required("圈", 圈);
    fields.required("路牌", 路牌);
    fields.required("提示点", 提示点);
}

void BuildingBoat::Init() {
    Instance = this;
    路牌->set_active(isBattle);
    RTEvent::OnPlayer(圈, this, [this] { EnterBox([this] { EnterGame(); }); });
}

void BuildingBoat::ShowPointer(bool shown) const {
    UIBattle::I().显示提示(UIBattle::boat_pointer, 提示点, shown);
}

void BuildingBoat::EnterBox(std::function<void()> action) {
    if (!ferry_.Depart(this, std::move(action))) return;
    ShowPointer(false);
    UIBattle::I().Hide();  // Its back button would start a second journey.
}

void BuildingBoat::EnterGame() {
    BattleTrip::LoadHome(true);
    UIOre::I().OnWork(true);
    // The win has already saved the next level, so the one just beaten is one lower: after level
    // 3, level() reads 4 and 3 is reported.
    AnalyticDataHelper::Set_level_next(BattleManger::level() - 1, static_cast<int>(BattleTrip::Way::boat));
    DataManager::mAccount->theNoviceWhos.clear();
    DataManager::mAccount->SetFirstGoBattle(1);
}

}  // namespace game
