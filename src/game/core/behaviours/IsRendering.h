/// Tells its subscribers when a target comes into a camera's view or leaves it.
#pragma once

#include "engine/scene/signal.h"
#include "game/core/prelude.h"

namespace engine {
class Camera;
}

namespace game {

class IsRendering : public Component {
public:
    enum class EventType { OnBecameInvisible, OnBecameVisible };

    void describe(Fields& fields) override;

    /// Checks every `offset` seconds, beginning after `delay`. Without a camera it uses the main one.
    void SetParam(Ref<Object> target, Ref<Camera> camera, float offset, float delay);

    bool IsInView() const { return Target && IsInView(Target->position()); }
    bool IsInView(Vec3 worldPos) const;

    /// Raised on each change, and by the first check whatever it finds.
    Signal<IsRendering&, EventType> onEvent;

private:
    void on_create() override;
    void update() override;

    Ref<Object> Target;
    Ref<Camera> camTransform;
    float offsetTime = 0.1f;          ///< Seconds between checks.
    double time = 0;                  ///< Of the next check.
    double delayTime = 0;             ///< No check runs until then.
    std::optional<bool> isRendering;  ///< What was reported last.
};

}  // namespace game
