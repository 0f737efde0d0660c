/// Walks its object to a destination over the shared walk grid.
#pragma once

#include "engine/navigation/walk_grid.h"
#include "engine/scene/object.h"

#include <optional>

namespace engine {

/// The object's origin is kept on the ground. The agent stays on walkable ground, and makes for the nearest when it
/// finds itself off it; a destination that cannot be reached is approached as closely as possible. Setting the object's
/// position teleports it.
class PathAgent : public Component {
public:
    float max_speed = 3;         ///< Units per second.
    float turn_speed = 720;      ///< Degrees per second.
    float stop_distance = 0.1f;  ///< It stops this far from the destination, facing it.
    float height = 2;
    bool stopped = false;  ///< Stands still but keeps its path.
    bool turns = true;     ///< Whether it turns the object.

    void describe(Fields& fields) override;

    /// May be called in every step: a new path is searched only when it is needed.
    void set_destination(Vec3 destination);
    void clear_destination();
    /// Its own position when it has none.
    Vec3 destination() const;

    bool has_path() const { return !path_.corners.empty(); }
    /// True from a change of destination until the path to it has been searched, in the agents' part of a step.
    bool is_waiting_for_path() const;
    /// Along the path; infinite without one.
    float remaining_distance() const;
    /// It has come as near to the destination as it is going to.
    bool has_arrived() const;
    /// Of its own walking in the last step, without pushes.
    Vec3 velocity() const { return velocity_; }
    bool can_stand_at(Vec3 point) const;

    /// The agents' part of a step.
    static void step_all();

protected:
    void on_enable() override;
    void on_disable() override;

private:
    void step();
    bool needs_search(Vec3 position) const;
    void search(Vec3 position);
    Vec3 follow_path(Vec3 position, float stride);
    bool is_near_destination(Vec3 position) const;
    void turn(Vec3 position);

    std::optional<Vec3> destination_;
    Path path_;
    size_t next_corner_ = 0;
    std::optional<Vec3> way_out_;  ///< Where it is squeezing through to, after obstacles have shut it in.
    Vec3 velocity_{0};
    Vec3 last_position_{0};

    // What the path was searched for.
    std::optional<Vec3> searched_destination_;
    std::uint32_t searched_revision_ = 0;
    float path_age_ = 0;  ///< Seconds.
    bool strayed_ = false;
};

}  // namespace engine
