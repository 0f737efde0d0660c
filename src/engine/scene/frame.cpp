/*
 * Advances the clock and runs the stages of a step in a fixed order. Modules join through static
 * `System` objects, whose hooks run between the lifecycle's handlers according to their phase.
 * Time moves once, at the start, so the rest of the step sees one game time. The clock and the
 * app's flags share one state object, which shutting down resets last, while the registered hooks
 * and counters stay.
 */
#include "engine/scene/frame.h"

#include <algorithm>
#include <vector>

#include "engine/scene/guard.h"
#include "engine/scene/internal.h"

namespace engine {

using detail::Lifecycle;

namespace {

struct State {
    std::uint64_t steps = 0;
    double game_time = 0;
    // Starts at a full step, so code that reads it before the first step gets 1/60 s and not 0.
    float delta_time = step_seconds;
    float time_scale = 1;
    bool focused = true;
    bool paused = false;
    bool quit_requested = false;
    bool shutting_down = false;
} state;

struct Hook {
    Phase phase;
    void (*step)();
    void (*reset)();
};

std::vector<Hook>& hooks() {
    // A local static, since `System` objects in other source files may register before this file's
    // globals exist.
    static std::vector<Hook> all;
    return all;
}

std::vector<std::pair<const char*, std::size_t (*)()>>& counters() {
    static std::vector<std::pair<const char*, std::size_t (*)()>> all;
    return all;
}

void run(std::initializer_list<Phase> phases) {
    for (const Phase phase : phases) {
        // Hooks of the same phase run in the order of registration. Across source files that order
        // is not fixed, so two modules in one phase must not depend on it.
        for (const Hook& hook : hooks()) {
            if (hook.phase == phase && hook.step) guarded(nullptr, hook.step);
        }
    }
}

void advance_time() {
    ++state.steps;
    state.delta_time = step_seconds * state.time_scale;
    // Divides in double instead of adding the float `delta_time`, which keeps rounding errors from
    // building up. At scale 0.5, 60 steps add half a second.
    state.game_time += static_cast<double>(state.time_scale) / steps_per_second;
}

}  // namespace

double game_time() {
    return state.game_time;
}
double real_time() {
    return static_cast<double>(state.steps) / steps_per_second;
}
float delta_time() {
    return state.delta_time;
}
std::uint64_t step_count() {
    return state.steps;
}
float time_scale() {
    return state.time_scale;
}
void set_time_scale(float scale) {
    // Negative values and NaN become 0. A change made during a step leaves `delta_time` as it is
    // until the next step.
    state.time_scale = scale > 0 ? scale : 0;
}

void step() {
    advance_time();
    run({Phase::input});
    Lifecycle::run_starts();
    detail::finish_scene_loads();
    if (state.delta_time > 0) {
        Lifecycle::run_fixed_updates();
        run({Phase::physics});
    }
    Lifecycle::run_updates();
    detail::resume_routines();
    detail::run_delayed_calls();
    run({Phase::trees, Phase::agents, Phase::animators, Phase::tweens});
    Lifecycle::run_late_updates();
    run({Phase::cameras, Phase::effects, Phase::layout});
    detail::resume_end_of_frame_routines();
    // Destruction waits until the step's handlers and routines are done, and scene loads follow
    // it. Memory goes last, when none of the callbacks above is still running.
    Lifecycle::run_destruction();
    detail::run_scene_loads();
    Lifecycle::free_memory();
}

void set_focused(bool focused) {
    // The new state is stored before the handlers run, so one that sets the same value again
    // raises nothing.
    if (std::exchange(state.focused, focused) != focused) Lifecycle::raise_focus(focused);
}

void set_paused(bool paused) {
    if (std::exchange(state.paused, paused) != paused) Lifecycle::raise_pause(paused);
}

bool is_paused() {
    return state.paused;
}
void request_quit() {
    state.quit_requested = true;
}
bool quit_requested() {
    return state.quit_requested;
}
bool is_shutting_down() {
    return state.shutting_down;
}

void shut_down() {
    // Set first, so that quit and destruction handlers can tell. Modules are reset after the
    // scenes are gone, because those handlers may still use them.
    state.shutting_down = true;
    Lifecycle::raise_quit();
    detail::destroy_all_scenes();
    for (const Hook& hook : hooks()) {
        if (hook.reset) guarded(nullptr, hook.reset);
    }
    Lifecycle::free_memory();
    state = State();
}

System::System(Phase phase, void (*step)(), void (*reset)()) {
    hooks().push_back({phase, step, reset});
}

LiveCounter::LiveCounter(const char* name, std::size_t (*count)()) {
    counters().emplace_back(name, count);
}

std::map<std::string, std::size_t> live_counts() {
    std::map<std::string, std::size_t> counts;
    // Adds up, so several counters may share a name.
    for (const auto& [name, count] : counters()) counts[name] += count();
    return counts;
}

}  // namespace engine
