/*
 * Keeps one action per animated object and runs it with the text of each animation event, as long
 * as the action's owner is alive.
 */
#include "game/core/behaviours/AnimatorAction.h"

namespace game {

REGISTER_COMPONENT(AnimatorAction);

Ref<AnimatorAction> AnimatorAction::On(const Ref<Object>& animated, Owner owner, Action action) {
    const auto relay = animated->get_or_add<AnimatorAction>();
    // A relay that was already there loses its earlier action and owner here.
    relay->SetAction(std::move(owner), std::move(action));
    return relay;
}

void AnimatorAction::SetAction(Owner owner, Action action) {
    owner_ = std::move(owner);
    this->action = std::move(action);
}

void AnimatorAction::ExecAction(const std::string& param) {
    if (!action) {
        log::error("对象[{}]播放动画时，调用函数ExecAction[{}]没有设置Action<String>", object().name(), param);
    } else if (owner_.alive()) {
        Action{action}(param);  // A copy: the action may replace itself.
    }
}

}  // namespace game
