/// Whether one object can see another: the test behind the `WithinSight` task and the game's own sight tasks.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/object.h"

#include <optional>
#include <span>
#include <vector>

namespace engine {

struct Sight {
    float distance = 1000;
    float field_of_view = 90;  ///< Degrees, from side to side.
    Vec3 eye_offset{0};        ///< In the viewer's own space.
    Vec3 target_offset{0};     ///< In the target's own space.
    LayerMask see_through = 0;
    /// Looks in the x-y plane instead, along the viewer's y axis turned by this many degrees. Nothing blocks that view.
    std::optional<float> flat_angle;

    /// The angle off straight ahead at which the target is seen, or nothing when it is too far, too far aside, inactive
    /// or behind something solid. Triggers, characters and the two objects' own colliders hide nothing.
    std::optional<float> angle_to(const Object& viewer, const Object& target) const;
    /// The one seen at the smallest angle; empty when none is seen. The viewer does not see itself.
    Ref<Object> best_seen(const Object& viewer, std::span<const Ref<Object>> candidates) const;
    /// The objects of the first `max_count` colliders within `distance`.
    std::vector<Ref<Object>> candidates_near(const Object& viewer, LayerMask layers, int max_count = 200) const;
};

}  // namespace engine
