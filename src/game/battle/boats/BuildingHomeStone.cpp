/*
 * Keeps the home ore apart from the battle ore through a saved flag. Boarding the boat sets it and
 * walking into the pile clears it, both through SwitchPots, which also refreshes the ore display
 * and the backpack.
 */
#include "game/battle/boats/BuildingHomeStone.h"

#include "engine/assets/fields.h"
#include "engine/canvas/text3d.h"
#include "game/data/DataManager.h"
#include "game/mining/backpack/GameInTheOre.h"
#include "game/ui/hud/UIOre.h"

namespace game {

REGISTER_COMPONENT(BuildingHomeStone);

void BuildingHomeStone::SwitchPots(bool to_battle_pot) {
    SetIsNeedShow(to_battle_pot);
    DataManager::mAccount->BattleOver();
    UIOre::I().OnFlushRock(0);
    GameInTheOre::Instance->背包刷新();
}

void BuildingHomeStone::describe(Fields& fields) {
    BuildingObj::describe(fields);
    fields.required("text", text);
}

void BuildingHomeStone::Init() {
    Instance = this;
    text->set_text(UIOre::OnValue(DataManager::mAccount->HomeTotalOre()));
    // The flag is saved, so a pile that was not collected is there again the next time home loads.
    object().set_active(isNeedShow());
}

void BuildingHomeStone::on_trigger_enter(Collider& other) {
    if (!IsPlayer(other)) return;
    SwitchPots(false);
    object().set_active(false);
}

}  // namespace game
