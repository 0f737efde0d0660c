/*
 * Defines small components whose settings come in through describe and whose work hangs on the
 * engine's enable, disable and start callbacks.
 */
#include "game/core/behaviours/SmallBehaviours.h"

#include "engine/assets/fields.h"

namespace game {

REGISTER_COMPONENT(DelayActive);
REGISTER_COMPONENT(DelayDestory);
REGISTER_COMPONENT(ActiveClone);
REGISTER_COMPONENT(DontDestroyOnLoad);
REGISTER_COMPONENT(AniCure);
REGISTER_COMPONENT(AutoCreatePrefab);

void DelayActive::describe(Fields& fields) {
    fields("delayTime", delayTime);
}

void DelayActive::on_enable() {
    // Restarts the wait: with a delay of 1, an object enabled at 0 and again at 0.6 goes off at
    // 1.6, not at 1.
    Timer::Cancel(timeEvent);
    timeEvent = Timer::After(delayTime, this, [this] { object().set_active(false); });
}

void DelayDestory::describe(Fields& fields) {
    fields("delayTime", delayTime);
}

void DelayDestory::on_start() {
    // Counted from the start, so enabling the object again does not extend it.
    if (delayTime != 0) object().destroy_after(delayTime);
}

void ActiveClone::describe(Fields& fields) {
    fields.required("obj", obj);
}

void ActiveClone::on_enable() {
    target = obj->duplicate();
}

void ActiveClone::on_disable() {
    // Clears target before destroying the copy, and does nothing when there is none.
    if (auto copy = std::exchange(target, nullptr)) copy->destroy();
}

void AniCure::describe(Fields& fields) {
    fields("cure", cure);
}

void AutoCreatePrefab::describe(Fields& fields) {
    fields("prefab", prefab);
}

}  // namespace game
