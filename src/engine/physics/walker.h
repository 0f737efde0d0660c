/// Moves an upright capsule through solid shapes: the geometry behind the character controller.
#pragma once

#include "engine/physics/shape.h"

#include <span>
#include <vector>

namespace engine::physics {

/// The capsule advances in hops shorter than its radius and is pushed out of whatever it entered. What it meets below
/// step height is ground and lifts it straight up; anything else is a wall and pushes it straight sideways. As ground
/// never pushes sideways, the seam between two tiles cannot hold it.
class Walker {
public:
    struct Obstacle {
        Shape shape;
        bool can_stand_on = true;
    };

    struct Touch {
        size_t obstacle;  ///< Its index in the list given.
        Vec3 point, normal;
    };

    Walker(const Shape& capsule, float step_height, std::span<const Obstacle> obstacles);

    /// With `hug_ground` the capsule follows slopes and steps downward instead of leaving them.
    void move(Vec3 motion, bool hug_ground);

    Vec3 center() const { return body_.center; }
    bool grounded() const { return grounded_; }
    std::vector<Touch> touches() const;

private:
    float feet() const { return body_.center.y - body_.extents.y - body_.radius; }
    bool is_ground(const Obstacle& obstacle, const Gap& gap) const;
    void excuse_present_overlaps();
    void go_sideways(Vec3 hop);
    bool leave_walls();
    bool rise_onto_ground();
    bool go_down(float depth);
    void go_up(float height);
    void climb_out_if_buried();

    Shape body_;
    float step_height_;
    float hop_length_;
    std::span<const Obstacle> obstacles_;
    std::vector<float> excused_depth_;  ///< For each obstacle, how deep the capsule may stay in it.
    bool grounded_ = false;
};

}  // namespace engine::physics
