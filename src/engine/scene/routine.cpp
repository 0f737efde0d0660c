/*
 * Runs coroutines step by step, each started one as a stack of frames of which only the top one is
 * resumed. Awaiting a Wait records when to go on and ends the resume() loop; awaiting a Routine
 * pushes it, and the loop starts it at once. resume_routines() continues what is due, and
 * resume_end_of_frame_routines() continues those that wait for the end of the frame. Stopping only
 * sets a flag, and drop_ended() frees the stopped frames later.
 */
#include "engine/scene/routine.h"

#include <algorithm>
#include <vector>

#include "engine/scene/frame.h"
#include "engine/scene/guard.h"
#include "engine/scene/internal.h"

namespace engine {
namespace detail {

/// A started routine, with the routines that it is waiting for stacked on top of it.
struct RunningRoutine {
    Ref<Component> host;
    std::vector<Routine> stack;
    Wait wait;
    double wake_time = 0;
    std::uint64_t waiting_since = 0;
    bool waiting = false;
    bool stopped = false;

    bool alive() const {
        // One dead owner anywhere in the stack ends the whole run, including the routines waiting
        // below it.
        const auto has_self = [](const Routine& routine) { return routine.frame_.promise().self_.alive(); };
        return !stopped && host && std::ranges::all_of(stack, has_self);
    }

    void push(Routine routine) {
        routine.frame_.promise().running_ = this;
        stack.push_back(std::move(routine));
    }

    void begin_wait(Wait next) {
        // At game time 10, a wait of 0.5 is due from 10.5 less the tolerance, so that rounding
        // does not cost an extra step.
        wake_time = (next.kind == Wait::Kind::real_time ? real_time() : game_time()) + next.seconds - time_tolerance;
        wait = std::move(next);
        waiting_since = step_count();
        waiting = true;
    }

    bool due() {
        // Even a wait of 0 seconds lasts until a later step.
        if (waiting_since == step_count()) return false;
        switch (wait.kind) {
            case Wait::Kind::frame: return true;
            case Wait::Kind::end_of_frame: return false;
            case Wait::Kind::game_time: return game_time() >= wake_time;
            case Wait::Kind::real_time: return real_time() >= wake_time;
            case Wait::Kind::condition: break;
        }
        bool met = false;
        if (!guarded(host.get(), [&] { met = wait.condition(); })) stopped = true;
        return met;
    }

    /// Runs up to the next wait, or to the end.
    void resume() {
        waiting = false;
        while (!waiting && alive()) {
            // Copied, because awaiting a routine grows the stack during resume() and may move its
            // elements.
            const Routine::Frame frame = stack.back().frame_;
            frame.resume();
            if (!frame.done()) continue;
            if (const std::exception_ptr failure = frame.promise().failure_) {
                guarded(host.get(), [&] { std::rethrow_exception(failure); });
                // A failure ends the whole run; it is not thrown into the routine that awaited
                // this one.
                stopped = true;
            }
            stack.pop_back();
            if (stack.empty()) stopped = true;
        }
    }
};

namespace {

std::vector<std::shared_ptr<RunningRoutine>> routines;

std::size_t count_routines() {
    return std::ranges::count_if(routines, [](const auto& routine) { return routine->alive(); });
}

// Frames are freed only after the list is whole again, because their locals' destructors may start routines.
void drop_ended() {
    std::vector<std::shared_ptr<RunningRoutine>> ended;
    for (auto& routine : routines) {
        if (!routine->alive()) ended.push_back(std::move(routine));
    }
    if (!ended.empty()) std::erase(routines, nullptr);
}

const System forgetting(Phase::layout, nullptr, drop_ended);
const LiveCounter counter("routines", count_routines);

}  // namespace

RoutineHandle start_routine(Component& host, Routine routine) {
    const auto running = std::make_shared<RunningRoutine>();
    running->host = host;
    running->push(std::move(routine));
    // Listed before it first runs, so that stopping its host's routines from inside it reaches
    // this one too.
    routines.push_back(running);
    running->resume();
    return RoutineHandle(running);
}

void stop_routines(const Component& host) {
    for (const auto& routine : routines) routine->stopped |= routine->host == host;
}

void stop_routines(const Object& host) {
    for (const auto& routine : routines) routine->stopped |= routine->host && &routine->host->object() == &host;
}

void resume_routines() {
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        // Refers to the run, not to its slot, as a resumed routine may start others and grow the
        // list. Those lie beyond count and wait for the next walk.
        RunningRoutine& routine = *routines[i];
        if (routine.alive() && routine.due()) routine.resume();
    }
}

void resume_end_of_frame_routines() {
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        RunningRoutine& routine = *routines[i];
        // Unlike due(), this does not ask when the wait began, so one begun earlier in this step
        // ends in it.
        if (routine.wait.kind == Wait::Kind::end_of_frame) routine.resume();
    }
    drop_ended();
}

}  // namespace detail

Wait seconds(float duration) {
    return {Wait::Kind::game_time, duration};
}

Wait real_seconds(float duration) {
    return {Wait::Kind::real_time, duration};
}

Wait next_frame() {
    return {Wait::Kind::frame};
}

Wait end_of_frame() {
    return {Wait::Kind::end_of_frame};
}

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
    running_->begin_wait(std::move(wait));
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine inner) {
    running_->push(std::move(inner));
    return {};
}

bool RoutineHandle::running() const {
    const auto routine = routine_.lock();
    return routine && routine->alive();
}

void RoutineHandle::stop() {
    // The frames are left for drop_ended(), since a routine may stop itself while its own frame is
    // running.
    if (const auto routine = routine_.lock()) routine->stopped = true;
}

}  // namespace engine
