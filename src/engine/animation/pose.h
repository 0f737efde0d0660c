/// A controller's channels, bound to the objects of one tree: where an animator's clips are written.
#pragma once

#include <vector>

#include "engine/animation/controller.h"
#include "engine/scene/object.h"

namespace engine {

class Pose {
public:
    /// Looks every path up, and takes the values it finds for the authored ones. A missing path is reported.
    Pose(Asset<AnimatorController> controller, Object& root);

    /// What is showing now becomes what `show` fades from.
    void begin_fade();
    /// Writes a state's clip at a moment. What the state doesn't animate goes back to its authored value, and is then
    /// left alone. `weight` runs from 0 to 1 over a fade.
    void show(int state, float time, float weight = 1);

private:
    struct Binding {
        Ref<Tracked> holder;
        Vec4 authored, value, fade_from;
        bool animated = false;   ///< By the state being shown.
        bool displaced = false;  ///< Not known to be at its authored value.
    };

    Asset<AnimatorController> controller_;
    std::vector<Binding> bindings_;  ///< One for each channel.
};

}  // namespace engine
