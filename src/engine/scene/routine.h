/// Routines: steps spread over time, written as coroutines.
///
///     Routine Chest::Open(float delay) {
///         co_await seconds(delay);
///         lid->set_active(false);
///         co_await Spill();  // Another routine, run to its end.
///     }
///     start_routine(Open(0.5f));
///
/// A routine ends early when its host is destroyed or deactivated, and when the object whose member it is dies.
/// Arguments go by value, and a capturing lambda is never a routine.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/scene/ref.h"

namespace engine {

class Object;
namespace detail {
struct RunningRoutine;
}

/// What a routine waits for. Made by the functions below.
struct [[nodiscard]] Wait {
    enum class Kind { frame, end_of_frame, game_time, real_time, condition };
    Kind kind = Kind::frame;
    double seconds = 0;
    std::function<bool()> condition;
};

/// Game time, which stands still at time scale 0.
Wait seconds(float duration);
Wait real_seconds(float duration);
Wait next_frame();
/// After this step's late updates.
Wait end_of_frame();
/// Tested once a step, from the next step on. Capture with `[&]`: the routine's variables outlive the wait.
template <class Condition>
Wait until(Condition condition) {
    static_assert(std::is_trivially_destructible_v<Condition>,
                  "Capture by reference: g++ 12 destroys the captures of a lambda inside co_await twice.");
    return {Wait::Kind::condition, 0, condition};
}

/// A routine that has not been started yet.
class [[nodiscard]] Routine {
public:
    class promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    class promise_type {
    public:
        promise_type() = default;
        template <class Self, class... Args>
        requires std::derived_from<std::remove_cvref_t<Self>, Tracked> promise_type(Self& self, Args&...)
            : self_(static_cast<const Tracked&>(self)) {}

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure_ = std::current_exception(); }
        std::suspend_always await_transform(Wait wait);
        std::suspend_always await_transform(Routine inner);

    private:
        friend detail::RunningRoutine;
        Owner self_ = no_owner;
        detail::RunningRoutine* running_ = nullptr;
        std::exception_ptr failure_;
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame_) frame_.destroy();
    }

private:
    friend detail::RunningRoutine;
    explicit Routine(Frame frame) : frame_(frame) {}
    Frame frame_;
};

/// A started routine. Dropping the handle leaves it running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RunningRoutine> routine) : routine_(std::move(routine)) {}
    bool running() const;
    void stop();

private:
    std::weak_ptr<detail::RunningRoutine> routine_;
};

}  // namespace engine

/// Refuses reference arguments, which would dangle at the first wait. (The first type may be the routine's own class.)
template <class First, class... Rest>
struct std::coroutine_traits<engine::Routine, First, Rest...> {
    static_assert((!std::is_reference_v<Rest> && ...), "A routine takes its arguments by value.");
    using promise_type = engine::Routine::promise_type;
};
