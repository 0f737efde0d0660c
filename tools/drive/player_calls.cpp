/// Calls that look at the player and move him.
#include "call.h"
#include "engine/canvas/pointer.h"
#include "engine/navigation/navigation.h"
#include "engine/navigation/walk_grid.h"
#include "engine/render/view.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"
#include "game/core/input/InputManager.h"
#include "game/mining/actors/Player.h"
#include "platform/input.h"
#include "run.h"

namespace drive {
namespace {

using namespace engine;
using game::Player;
namespace feed = platform::input::feed;

constexpr double default_walk_seconds = 60;
constexpr float drag_pixels = 120;
// How near counts as there, in world units.
constexpr float goal_reach = 0.15f, corner_reach = 0.25f, blocked_reach = 0.5f, driving_reach = 1;
constexpr int check_steps = 20;         // Progress is judged this often...
constexpr float least_progress = 0.3f;  // ...and less than this is being stuck.
constexpr int most_checks_between_searches = 12;
constexpr GridSettings fine_grid{.cell_size = 0.25f, .clearance = 0.5f, .step_height = 0.35f};

/// A finger on the invisible joystick, lifted when this ends.
class Thumb {
public:
    ~Thumb() { lift(); }

    void push(Vec3 direction) {
        // The game forgets the joystick's centre whenever steering is interrupted, and takes the next touch as it.
        const Vec2 centre(game::InputManager::Instance().lastPosition);
        if (!down_) home_ = free_spot();
        const bool centred = std::exchange(down_, true) && centre != Vec2(0);
        feed::touch(centred ? centre + unit(Vec2(direction.x, direction.z)) * drag_pixels : home_);
    }

    void lift() {
        if (!std::exchange(down_, false)) return;
        // Letting go on a control that covers the screen would click it.
        pointer::press_target(home_) ? feed::cancel() : feed::release();
    }

private:
    static Vec2 free_spot() {
        const Vec2 screen(screen_size());
        for (const float height : {0.5f, 0.62f, 0.38f, 0.74f}) {
            if (const Vec2 spot = screen * Vec2(0.5f, height); !pointer::press_target(spot)) return spot;
        }
        return screen * 0.5f;
    }

    Vec2 home_{0};
    bool down_ = false;
};

/// The way to one goal. It begins on the agents' grid, which costs next to nothing, and has a finer one scanned only
/// when that leads nowhere or the player gets stuck.
class Route {
public:
    Route(Vec3 from, Vec3 goal) : goal_(goal), checked_place_(from) {
        const Path path = navigation::grid().find_path(from, goal);
        path.reaches_goal ? follow(path) : search_closely(from);
    }

    Vec3 direction_from(Vec3 place) {
        while (corners_.size() > 1 && length(flat(corners_.back() - place)) < corner_reach) corners_.pop_back();
        return flat(corners_.back() - place);
    }

    /// Call it in each step in which the player can move. True when he has just been found stuck.
    bool watch(Vec3 place) {
        if (++steps_ % check_steps != 0) return false;
        const bool stuck = length(flat(place - std::exchange(checked_place_, place))) < least_progress;
        if (!stuck) {
            patience_ = checks_stuck_ = 0;
        } else if (checks_stuck_++ >= patience_) {
            // A goal that cannot be reached is searched for ever more rarely.
            patience_ = std::min(2 * patience_ + 1, most_checks_between_searches);
            checks_stuck_ = 0;
            search_closely(place);
        }
        return stuck;
    }

private:
    void search_closely(Vec3 from) { follow(WalkGrid(fine_grid).find_path(from, goal_)); }

    /// The last stretch is straight, since the goal may lie closer to a wall than a path goes.
    void follow(const Path& path) {
        corners_ = {goal_};
        corners_.insert(corners_.end(), path.corners.rbegin(), path.corners.rend());
    }

    Vec3 goal_;
    std::vector<Vec3> corners_;  ///< The next one last.
    Vec3 checked_place_;
    int steps_ = 0, checks_stuck_ = 0, patience_ = 0;
};

bool is_in_play() {
    return Player::Instance && Player::Instance->modelObj && Player::Instance->modelObj->is_active();
}

bool can_be_steered() {
    return !Player::Instance->isDead() && game::InputManager::Instance().isInputEnable && time_scale() > 0;
}

bool steer_to(float x, float z, double seconds) {
    const std::string scene = scenes::last_single();
    Thumb thumb;
    std::optional<Route> route;
    for (int steps_left = Run::steps_in(seconds); scenes::last_single() == scene; Run::current().step()) {
        if (is_in_play()) {
            const Vec3 place = Player::Instance->modelObj->position(), goal(x, place.y, z);
            const float left = distance(place, goal);
            if (left < (Player::Instance->isDrive ? driving_reach : goal_reach)) return true;
            if (!route) route.emplace(place, goal);
            if (can_be_steered() && route->watch(place) && left < blocked_reach) return true;
            // The drill makes its own way through the blocks.
            thumb.push(Player::Instance->isDrive ? goal - place : route->direction_from(place));
        }
        if (steps_left-- <= 0) break;
    }
    return false;
}

bool walk_to(float x, float z, std::optional<double> seconds) {
    const bool arrived = steer_to(x, z, seconds.value_or(default_walk_seconds));
    Run::current().step();  // In which the finger lifts.
    return arrived;
}

void teleport(float x, float z) {
    if (!Player::Instance) throw std::logic_error("there is no player yet");
    Object& model = *Player::Instance->modelObj;
    Vec3 place(x, model.position().y, z);
    navigation::flush_updates();
    if (const auto ground = navigation::grid().nearest_walkable(place)) place.y = ground->y;
    model.set_position(place);
}

Json player() {
    if (!Player::Instance || !Player::Instance->modelObj) return nullptr;
    const Vec3 place = Player::Instance->modelObj->position();
    const game::AttrObj& attr = Player::Instance->Attr();
    return {{"x", place.x}, {"y", place.y}, {"z", place.z}, {"hp", attr.CurrentHP}, {"max_hp", attr.TotalHP}};
}

const Call calls[] = {
    {"player", player},
    {"teleport", teleport},
    {"walk_to", walk_to},
};

}  // namespace
}  // namespace drive
