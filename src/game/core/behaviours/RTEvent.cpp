#include "game/core/behaviours/RTEvent.h"

#include "engine/physics/collider.h"

namespace game {

REGISTER_COMPONENT(RTEvent);

Ref<RTEvent> RTEvent::OnPlayer(const Ref<Object>& zone, Owner owner, Action enter, Action leave, Action stay) {
    const auto plain = [](Action action) {
        return action ? ColliderAction([action](Collider&) { action(); }) : nullptr;
    };
    return OnTagged(zone, "Player", std::move(owner), plain(enter), plain(leave), plain(stay));
}

Ref<RTEvent> RTEvent::OnTagged(const Ref<Object>& zone, std::string tag, Owner owner, ColliderAction enter,
                               ColliderAction leave, ColliderAction stay) {
    return OnTrigger(zone, std::move(owner), [=](EventType type, Collider& other) {
        const auto& action = type == EventType::TriggerEnter ? enter : type == EventType::TriggerExit ? leave : stay;
        if (action && other.object().has_tag(tag)) action(other);
    });
}

Ref<RTEvent> RTEvent::OnTrigger(const Ref<Object>& zone, Owner owner,
                                std::function<void(EventType, Collider&)> handler) {
    const auto relay = zone->get_or_add<RTEvent>();
    relay->onEventTrigger.connect(std::move(owner),
                                  [handler](RTEvent&, EventType type, Collider& other) { handler(type, other); });
    return relay;
}

}  // namespace game
