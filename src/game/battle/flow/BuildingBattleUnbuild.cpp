/*
 * Offers a building while the player stands on the plot, and takes the offer back when he leaves
 * or the battle ends. The plots share one panel, which remembers the plot it was opened for.
 */
#include "game/battle/flow/BuildingBattleUnbuild.h"

#include "game/battle/towers/BuildingBarracks.h"
#include "game/battle/towers/BuildingTower.h"
#include "game/panels/battle/UIBattleBuildSelect.h"

namespace game {

REGISTER_COMPONENT(BuildingBattleUnbuild);

void BuildingBattleUnbuild::Init() {
    log::info("BuildingBarracks.S_LV{}", BuildingBarracks::S_LV());
    log::info("BuildingTower.S_LV {}", BuildingTower::S_LV());
}

void BuildingBattleUnbuild::on_trigger_enter(Collider& other) {
    if (!IsPlayer(other)) return;
    UIBattleBuildSelect::I().battleUnlockObj = object();
    UIBattleBuildSelect::I().Show();
}

void BuildingBattleUnbuild::on_trigger_exit(Collider& other) {
    if (IsPlayer(other)) WithdrawOffer();
}

void BuildingBattleUnbuild::BattleGameOver() {
    WithdrawOffer();  // Going raises no exit.
    object().destroy();
}

void BuildingBattleUnbuild::WithdrawOffer() const {
    UIBattleBuildSelect& panel = UIBattleBuildSelect::I();
    // If the player enters plot B before leaving A, the panel already belongs to B and A's exit
    // must not close it.
    if (panel.battleUnlockObj == object()) panel.Hide();
}

}  // namespace game
