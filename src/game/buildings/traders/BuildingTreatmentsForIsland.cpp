/*
 * Runs a healer who stays switched off until `SetShow`. One zone, the ring, opens the sales panel,
 * and another makes her talk. Which line she says depends on whether the ring is still active and
 * whether the panel already points to her.
 */
#include "game/buildings/traders/BuildingTreatmentsForIsland.h"

#include "engine/assets/fields.h"
#include "game/core/behaviours/RTEvent.h"
#include "game/panels/traders/UITreatmentsForIsland.h"
#include "game/ui/screens/UIDialog.h"
#include "game/ui/text/LanguagesManager.h"
#include "platform/random.h"

namespace game {

REGISTER_COMPONENT(BuildingTreatmentsForIsland);

namespace {

constexpr int first_greeting = 1, last_greeting = 2, thanks_line = 3, reminder_line = 4;

}  // namespace

void BuildingTreatmentsForIsland::describe(Fields& fields) {
    BuildingObj::describe(fields);
    fields.required("圈", 圈);
    fields.required("对话框碰撞", 对话框碰撞);
    fields.required("对话框父节点", 对话框父节点);
}

void BuildingTreatmentsForIsland::Init() {
    object().set_active(false);
    instance = this;
    RTEvent::OnPlayer(
        圈, this, [this] { EnterRing(); }, [this] { LeaveRing(); });
    RTEvent::OnPlayer(
        对话框碰撞, this, [this] { ShowDiag(); }, [this] { Hide(); });
}

void BuildingTreatmentsForIsland::EnterRing() {
    UITreatmentsForIsland::I().Show();
    // Nothing in this class clears this pointer. `ShowDiag` takes it as the sign that the player
    // has been in the ring.
    UITreatmentsForIsland::I().buildingTreatmentsForIsland = this;
    Hide();
}

void BuildingTreatmentsForIsland::LeaveRing() {
    UITreatmentsForIsland::I().Hide();
    ShowDiag();
}

void BuildingTreatmentsForIsland::ShowDiag() {
    // The closed ring is tested first: after a sale the panel may still point to her, and the
    // reminder would win over the thanks.
    if (!圈->active_self()) return Show(thanks_line);
    if (UITreatmentsForIsland::I().buildingTreatmentsForIsland) return Show(reminder_line);
    // The upper bound is exclusive, hence the + 1: `range(1, 3)` gives 1 or 2, and so
    // "fightman_speak1" or "fightman_speak2".
    Show(platform::random::range(first_greeting, last_greeting + 1));
}

void BuildingTreatmentsForIsland::Show(int index) {
    UIDialog::I().Show(LanguagesManager::Name("fightman_speak" + std::to_string(index)), 对话框父节点);
}

void BuildingTreatmentsForIsland::Hide() {
    UIDialog::I().Hide();
}

void BuildingTreatmentsForIsland::设置圈() {
    圈->set_active(false);
    Show(thanks_line);
}

}  // namespace game
