/// The player's way to one goal, as a person would choose it: round walls, and round the zones of buildings that he has
/// no business with, where that is possible.
#pragma once

#include <vector>

#include "engine/base/math.h"

namespace engine {
struct Path;
}

namespace drive {

/// It begins on the agents' grid, which costs next to nothing, and has a finer one scanned only where that won't do.
class Route {
public:
    Route(engine::Vec3 from, engine::Vec3 goal);

    engine::Vec3 direction_from(engine::Vec3 place);
    /// Call it in each step in which the player can move. True when he has just been found stuck.
    bool watch(engine::Vec3 place);

private:
    void follow(engine::Vec3 from, const engine::Path& direct);

    engine::Vec3 goal_;
    std::vector<engine::Vec3> corners_;  ///< The next one last.
    engine::Vec3 checked_place_;
    int steps_ = 0;
    int checks_stuck_ = 0;
    int patience_ = 0;  ///< How many of those checks pass before the next search.
};

}  // namespace drive
