/// Relays the engine's callbacks on one object to whoever subscribes, so that a building can watch a child zone without
/// a component class for it.
///
///     RTEvent::OnPlayer(zone, this, [this] { ShowPanel(); }, [this] { HidePanel(); });
#pragma once

#include "engine/physics/character_controller.h"
#include "engine/physics/flat_collider.h"
#include "engine/scene/signal.h"
#include "game/core/prelude.h"

namespace game {

class RTEvent : public Component, public ContactListener, public FlatListener {
public:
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
        CollisionExit2D,  ///< Never raised.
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
    Signal<RTEvent&, EventType, const Contact&> onEventCollision;
    Signal<RTEvent&, EventType, FlatCollider&> onEventTrigger2D;
    Signal<RTEvent&, EventType, FlatCollider&> onEventCollision2D;

private:
    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;
    void on_quit() override;
    void on_focus(bool focused) override;
    void on_pause(bool paused) override;
    void on_trigger_enter(Collider& other) override;
    void on_trigger_stay(Collider& other) override;
    void on_trigger_exit(Collider& other) override;
    void on_contact_enter(const Contact& contact) override;
    void on_contact_stay(const Contact& contact) override;
    void on_contact_exit(const Contact& contact) override;
    void on_flat_trigger_enter(FlatCollider& other) override;
    void on_flat_trigger_exit(FlatCollider& other) override;
    void on_flat_contact(FlatCollider& other) override;
};

}  // namespace game
