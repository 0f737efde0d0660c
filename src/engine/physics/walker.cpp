#include "engine/physics/walker.h"

#include <algorithm>
#include <cmath>

namespace engine::physics {
namespace {

constexpr float slack = 0.002f;          ///< An overlap that is not worth resolving.
constexpr float touch_distance = 0.02f;  ///< A gap that still counts as contact.
constexpr float level_normal = 0.7f;     ///< The height of the normal of a 45 degree slope.
constexpr float min_hop_length = 0.02f;
constexpr int max_pushes = 8;

}  // namespace

Walker::Walker(const Shape& capsule, float step_height, std::span<const Obstacle> obstacles)
    : body_(capsule),
      step_height_(std::min(step_height, capsule.radius * 0.9f)),
      hop_length_(std::max(capsule.radius / 2, min_hop_length)),
      obstacles_(obstacles),
      excused_depth_(obstacles.size(), 0.f) {}

void Walker::move(Vec3 motion, bool hug_ground) {
    excuse_present_overlaps();
    grounded_ = rise_onto_ground();

    const int hops = std::max(1, ceil_to_int(length(flat(motion)) / hop_length_));
    const Vec3 hop = motion / static_cast<float>(hops);
    for (int i = 0; i < hops; ++i) {
        if (hop.x != 0 || hop.z != 0) go_sideways(flat(hop));
        if (hop.y > 0) {
            go_up(hop.y);
            grounded_ = false;
            continue;
        }
        const Vec3 before = body_.center;
        const float probe = hug_ground ? step_height_ : touch_distance;
        grounded_ = go_down(probe - hop.y);
        if (!grounded_) body_.center.y = before.y + hop.y;
        hug_ground = grounded_;
    }
    if (!grounded_ && motion.y <= 0) climb_out_if_buried();
}

std::vector<Walker::Touch> Walker::touches() const {
    std::vector<Touch> touches;
    for (size_t i = 0; i < obstacles_.size(); ++i) {
        const Gap gap = gap_between(body_, obstacles_[i].shape);
        if (gap.distance < touch_distance) touches.push_back({i, gap.point, gap.normal});
    }
    return touches;
}

bool Walker::is_ground(const Obstacle& obstacle, const Gap& gap) const {
    if (!obstacle.can_stand_on || gap.buried || gap.normal.y <= 0) return false;
    return gap.normal.y > level_normal || gap.point.y <= feet() + step_height_;
}

/// A wall that appeared on top of the capsule must not fling it, perhaps through another wall: it may walk out instead.
void Walker::excuse_present_overlaps() {
    for (size_t i = 0; i < obstacles_.size(); ++i) {
        const Gap gap = gap_between(body_, obstacles_[i].shape);
        if (gap.buried) {
            excused_depth_[i] = INFINITY;
        } else if (gap.distance < -touch_distance && !is_ground(obstacles_[i], gap)) {
            excused_depth_[i] = -gap.distance;
        }
    }
}

void Walker::go_sideways(Vec3 hop) {
    const Vec3 before = body_.center;
    body_.center += hop;
    if (leave_walls()) {
        rise_onto_ground();
    } else {
        body_.center = before;
    }
}

/// Pushes out of the deepest wall first, which also clears the seams of a wall made of many boxes.
/// False when the capsule is wedged.
bool Walker::leave_walls() {
    for (int push = 0; push < max_pushes; ++push) {
        float deepest = slack;
        Vec3 way_out{0};
        for (size_t i = 0; i < obstacles_.size(); ++i) {
            const Gap gap = gap_between(body_, obstacles_[i].shape);
            const float depth = -gap.distance - excused_depth_[i];
            // An excused overlap gets no slack, or it would deepen a little with every move.
            const float urgency = excused_depth_[i] > 0 ? depth + slack * 0.99f : depth;
            if (urgency <= deepest || is_ground(obstacles_[i], gap)) continue;
            deepest = urgency;
            way_out = unit(flat(gap.normal)) * depth / std::max(length(flat(gap.normal)), 0.5f);
        }
        if (deepest == slack) return true;
        body_.center += way_out;
    }
    return false;
}

bool Walker::rise_onto_ground() {
    bool found = false;
    for (int push = 0; push < max_pushes; ++push) {
        float lift = 0;
        for (size_t i = 0; i < obstacles_.size(); ++i) {
            if (excused_depth_[i] > 0) continue;
            const Gap gap = gap_between(body_, obstacles_[i].shape);
            if (gap.distance >= 0 || !is_ground(obstacles_[i], gap)) continue;
            // Raise the lower half sphere until the point lies on it.
            const Vec3 aside = flat(gap.point - body_.center);
            const float above = std::sqrt(std::max(0.f, body_.radius * body_.radius - dot(aside, aside)));
            lift = std::max(lift, gap.point.y + above - (feet() + body_.radius));
            found = true;
        }
        body_.center.y += lift;
        if (lift < slack) break;
    }
    return found;
}

/// True when it landed.
bool Walker::go_down(float depth) {
    while (depth > 0) {
        const float hop = std::min(depth, hop_length_);
        body_.center.y -= hop;
        depth -= hop;
        if (rise_onto_ground()) return true;
    }
    return false;
}

void Walker::go_up(float height) {
    while (height > 0) {
        const float hop = std::min(height, hop_length_);
        body_.center.y += hop;
        height -= hop;
        for (size_t i = 0; i < obstacles_.size(); ++i) {
            const Gap gap = gap_between(body_, obstacles_[i].shape);
            if (gap.distance >= -excused_depth_[i] || gap.normal.y > -level_normal) continue;
            body_.center.y += gap.distance;
            return;
        }
    }
}

/// Ground that grew around the capsule's legs, or that it was put down in, takes it on top rather than letting it fall.
void Walker::climb_out_if_buried() {
    const float head = body_.bounds().max.y;
    for (size_t i = 0; i < obstacles_.size(); ++i) {
        if (!std::isinf(excused_depth_[i]) || !obstacles_[i].can_stand_on) continue;
        const Ray down{{body_.center.x, head, body_.center.z}, -axis::up};
        if (const auto hit = intersect(down, head - feet(), obstacles_[i].shape)) {
            body_.center.y += head - hit->distance - feet();
            grounded_ = true;
            return;
        }
    }
}

}  // namespace engine::physics
