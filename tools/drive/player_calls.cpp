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
#include "route.h"
#include "run.h"

namespace drive {
namespace {

using namespace engine;
using game::Player;
namespace feed = platform::input::feed;

constexpr double default_walk_seconds = 60;
constexpr int steps_between_looks = 12;
constexpr float drag_pixels = 120;
constexpr float goal_reach = 0.15f, blocked_reach = 0.5f, driving_reach = 1;  // How near counts as there.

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

bool is_in_play() {
    return Player::Instance && Player::Instance->modelObj && Player::Instance->modelObj->is_active();
}

bool can_be_steered() {
    return !Player::Instance->isDead() && game::InputManager::Instance().isInputEnable && time_scale() > 0;
}

bool steer_to(float x, float z, double seconds, const std::optional<Function>& give_up) {
    int steps_left = Run::steps_in(seconds);
    // The start-up passes through a scene of its own, whose end is no reason to give up.
    for (; !Player::Instance && steps_left > 0; --steps_left) Run::current().step();

    const std::string scene = scenes::last_single();
    Thumb thumb;
    std::optional<Route> route;
    for (; scenes::last_single() == scene; Run::current().step()) {
        if (is_in_play()) {
            const Vec3 place = Player::Instance->modelObj->position(), goal(x, place.y, z);
            const float left = distance(place, goal);
            if (left < (Player::Instance->isDrive ? driving_reach : goal_reach)) return true;
            if (!route) route.emplace(place, goal);
            if (can_be_steered() && route->watch(place) && left < blocked_reach) return true;
            // The drill makes its own way through the blocks.
            thumb.push(Player::Instance->isDrive ? goal - place : route->direction_from(place));
        }
        if (steps_left-- <= 0 || (give_up && steps_left % steps_between_looks == 0 && give_up->test())) break;
    }
    return false;
}

bool walk_to(float x, float z, std::optional<double> seconds, std::optional<Function> give_up) {
    const bool arrived = steer_to(x, z, seconds.value_or(default_walk_seconds), give_up);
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
    {"steerable", [] { return is_in_play() && can_be_steered(); }},
    {"teleport", teleport},
    {"walk_to", walk_to},
};

}  // namespace
}  // namespace drive
