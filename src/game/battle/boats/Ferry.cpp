/*
 * Plays the departure that the dock and the battle boat share. Depart starts the boat's animation
 * and seats the player, the animation's event raises the cover, and the cover runs the owner's
 * action. Nothing resets the departed flag, so each Ferry object sails once.
 */
#include "game/battle/boats/Ferry.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "game/core/behaviours/AnimatorAction.h"
#include "game/core/input/InputManager.h"
#include "game/mining/actors/Player.h"
#include "game/panels/battle/UIBoat.h"
#include "game/ui/screens/UIMask.h"

namespace game {

void Ferry::describe(Fields& fields) {
    fields.required("移动节点", 移动节点);
    fields.required("人物位置", 人物位置);
}

bool Ferry::Depart(const Ref<Component>& owner, std::function<void()> arrive) {
    if (std::exchange(departed_, true)) return false;
    UIBoat::I().Hide();
    // The listener is in place before the trigger fires, so the event cannot be missed.
    AnimatorAction::On(移动节点, owner, [owner, arrive = std::move(arrive)](const std::string& event) {
        if (event != "start") return;
        UIMask::I().Show([owner, arrive] {
            if (owner) arrive();
        });
    });
    移动节点->require<Animator>()->set_trigger("start");
    SeatPlayer();
    return true;
}

void Ferry::SeatPlayer() const {
    Player& player = *Player::Instance;
    player.gameObj->set_parent(人物位置);
    // Body and model are both reset, so neither keeps an offset or a turn from walking once he
    // rides on the boat.
    for (const Ref<Object>& part : {player.gameObj, player.modelObj}) {
        part->set_local_position(Vec3(0));
        part->set_local_rotation(no_rotation);
    }
    player.isInit = false;  // He neither walks nor falls until the next scene places him.
    InputManager::Instance().isInputEnable = false;
}

}  // namespace game
