/// Relays the engine's callbacks on one object to whoever subscribes, so that a building can watch a child zone without
/// a component class for it.
///
///     RTEvent::OnPlayer(zone, this, [this] { ShowPanel(); }, [this] { HidePanel(); });
#pragma once

#include "engine/scene/signal.h"
#include "game/core/prelude.h"

namespace game {

class RTEvent : public Component {
public:
    /// The engine has triggers but no solid collisions and no 2D physics, so those types are never raised.
    enum class EventType {
        Enable,
        Disable,
        Destroy,
        ApplicationQuit,
        ApplicationFocus,
        ApplicationPause,
        CollisionEnter,
        CollisionExit,
        CollisionStay,
        TriggerEnter,
        TriggerStay,
        TriggerExit,
        CollisionEnter2D,
        CollisionExit2D,
        TriggerEnter2D,
        TriggerExit2D,
    };
    using Action = std::function<void()>;
    using ColliderAction = std::function<void(Collider& other)>;

    // Each of these gives `zone` a relay unless it has one, and subscribes to it. Any handler may be empty.

    /// When the collider tagged "Player" enters or leaves the trigger on `zone`, and in every step in between.
    static Ref<RTEvent> OnPlayer(const Ref<Object>& zone, Owner owner, Action enter, Action leave = {},
                                 Action stay = {});
    /// The same for the colliders of objects with that tag.
    static Ref<RTEvent> OnTagged(const Ref<Object>& zone, std::string tag, Owner owner, ColliderAction enter,
                                 ColliderAction leave = {}, ColliderAction stay = {});
    /// Every trigger event of `zone`.
    static Ref<RTEvent> OnTrigger(const Ref<Object>& zone, Owner owner,
                                  std::function<void(EventType type, Collider& other)> handler);

    Signal<RTEvent&, EventType> onEvent;                   ///< Enable, disable and destroy.
    Signal<RTEvent&, EventType, bool> onEventApplication;  ///< Quit (with false), focus and pause.
    Signal<RTEvent&, EventType, Collider&> onEventTrigger;

    void on_trigger_enter(Collider& other) override { onEventTrigger.emit(*this, EventType::TriggerEnter, other); }
    void on_trigger_exit(Collider& other) override { onEventTrigger.emit(*this, EventType::TriggerExit, other); }

private:
    void on_trigger_stay(Collider& other) override { onEventTrigger.emit(*this, EventType::TriggerStay, other); }
    void on_enable() override { onEvent.emit(*this, EventType::Enable); }
    void on_disable() override { onEvent.emit(*this, EventType::Disable); }
    void on_destroy() override { onEvent.emit(*this, EventType::Destroy); }
    void on_quit() override { onEventApplication.emit(*this, EventType::ApplicationQuit, false); }
    void on_focus(bool focused) override { onEventApplication.emit(*this, EventType::ApplicationFocus, focused); }
    void on_pause(bool paused) override { onEventApplication.emit(*this, EventType::ApplicationPause, paused); }
};

}  // namespace game
