/// The frame: game time, the fixed order of one step, and the app's pause and end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

namespace engine {

inline constexpr int steps_per_second = 60;
inline constexpr float step_seconds = 1.0f / steps_per_second;

/// Seconds of game time since the app began: scaled, and running on across scene loads.
double game_time();
/// Seconds of steps since the app began, whatever the time scale.
double real_time();
/// The game time that this step covers.
float delta_time();
std::uint64_t step_count();
float time_scale();
/// 0 stops timers, timed waits, tweens and physics; updates, frame waits and taps go on.
void set_time_scale(float scale);

/// Runs one step of logic. The app polls input before it and commits the save after it.
void step();

/// Raise `on_focus` and `on_pause` on the components of active objects, when the state changes.
void set_focused(bool focused);
void set_paused(bool paused);
bool is_paused();

/// Asks the app to end after this step.
void request_quit();
bool quit_requested();
/// Runs the quit handlers, destroys the scenes and then the kept objects, and leaves the engine as new.
void shut_down();
bool is_shutting_down();

/// Where in a step an engine module does its work, in order.
enum class Phase {
    input,    ///< First of all.
    physics,  ///< After starts and fixed updates; skipped at time scale 0.
    trees,    ///< After updates, routines and delayed calls.
    agents,
    animators,
    tweens,
    cameras,  ///< After late updates.
    effects,
    layout,
};

/// A static one hooks a module into every step. `reset` forgets the module's state at shut-down. Either may be null.
struct System {
    System(Phase phase, void (*step)(), void (*reset)() = nullptr);
};

/// A static one adds to a figure of `live_counts`.
struct LiveCounter {
    LiveCounter(const char* name, std::size_t (*count)());
};

/// How many "objects", "components", "routines", "timers", "tweens" and "listeners" are alive: for finding leaks.
std::map<std::string, std::size_t> live_counts();

}  // namespace engine
