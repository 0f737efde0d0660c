/*
 * Turns engine callbacks on one object into signals, one for each family of callbacks, with the
 * event type telling apart those that share a signal. The static helpers build on each other:
 * OnPlayer wraps its actions for OnTagged, which filters by tag and subscribes through OnTrigger.
 */
#include "game/core/behaviours/RTEvent.h"

namespace game {

REGISTER_COMPONENT(RTEvent);

Ref<RTEvent> RTEvent::OnPlayer(const Ref<Object>& zone, Owner owner, Action enter, Action leave, Action stay) {
    const auto plain = [](Action action) {
        // An empty action must stay empty. Wrapped in a lambda it would pass the test in OnTagged
        // and then throw when called.
        return action ? ColliderAction([action](Collider&) { action(); }) : nullptr;
    };
    return OnTagged(zone, "Player", std::move(owner), plain(enter), plain(leave), plain(stay));
}

Ref<RTEvent> RTEvent::OnTagged(const Ref<Object>& zone, std::string tag, Owner owner, ColliderAction enter,
                               ColliderAction leave, ColliderAction stay) {
    // Captures by copy, since the tag and the handlers must outlive this call.
    return OnTrigger(zone, std::move(owner), [=](EventType type, Collider& other) {
        // The trigger signal carries just three types, so what is neither enter nor exit is stay.
        const auto& action = type == EventType::TriggerEnter ? enter : type == EventType::TriggerExit ? leave : stay;
        if (action && other.object().has_tag(tag)) action(other);
    });
}

Ref<RTEvent> RTEvent::OnTrigger(const Ref<Object>& zone, Owner owner,
                                std::function<void(EventType, Collider&)> handler) {
    // Helpers called for the same zone share one relay and add their handlers to its signal.
    const auto relay = zone->get_or_add<RTEvent>();
    relay->onEventTrigger.connect(std::move(owner),
                                  [handler](RTEvent&, EventType type, Collider& other) { handler(type, other); });
    return relay;
}

void RTEvent::on_enable() {
    onEvent.emit(*this, EventType::Enable);
}

void RTEvent::on_disable() {
    onEvent.emit(*this, EventType::Disable);
}

void RTEvent::on_destroy() {
    onEvent.emit(*this, EventType::Destroy);
}

void RTEvent::on_quit() {
    // Quitting has no flag of its own; false only fills the signal's third argument.
    onEventApplication.emit(*this, EventType::ApplicationQuit, false);
}

void RTEvent::on_focus(bool focused) {
    onEventApplication.emit(*this, EventType::ApplicationFocus, focused);
}

void RTEvent::on_pause(bool paused) {
    onEventApplication.emit(*this, EventType::ApplicationPause, paused);
}

void RTEvent::on_trigger_enter(Collider& other) {
    onEventTrigger.emit(*this, EventType::TriggerEnter, other);
}

void RTEvent::on_trigger_stay(Collider& other) {
    onEventTrigger.emit(*this, EventType::TriggerStay, other);
}

void RTEvent::on_trigger_exit(Collider& other) {
    onEventTrigger.emit(*this, EventType::TriggerExit, other);
}

void RTEvent::on_contact_enter(const Contact& contact) {
    onEventCollision.emit(*this, EventType::CollisionEnter, contact);
}

void RTEvent::on_contact_stay(const Contact& contact) {
    onEventCollision.emit(*this, EventType::CollisionStay, contact);
}

void RTEvent::on_contact_exit(const Contact& contact) {
    onEventCollision.emit(*this, EventType::CollisionExit, contact);
}

void RTEvent::on_flat_trigger_enter(FlatCollider& other) {
    onEventTrigger2D.emit(*this, EventType::TriggerEnter2D, other);
}

void RTEvent::on_flat_trigger_exit(FlatCollider& other) {
    onEventTrigger2D.emit(*this, EventType::TriggerExit2D, other);
}

void RTEvent::on_flat_contact(FlatCollider& other) {
    // Flat contacts come through this one callback and are reported as an enter.
    onEventCollision2D.emit(*this, EventType::CollisionEnter2D, other);
}

}  // namespace game
