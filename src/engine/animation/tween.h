/// Tweens: a value carried to a goal over game time.
///
///     tween::scale(model, Vec3(0), 0.3f).ease(Ease::linear).then(this, [this] { Remove(); });
///
/// A tween runs from the moment it is made, and sets off from whatever the value is at its first step. It goes on while
/// its target is inactive and is dropped when the target dies. Tweens on one property overlap: the latest shows, and
/// every completion fires. A zero duration completes at the first step. The default ease is out-quad.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/scene/object.h"

namespace engine {

namespace detail {
struct Motion;
}

/// A handle to a tween. Dropping it leaves the tween running, and using it after the end does nothing.
class Tween {
public:
    enum class Loop { restart, back_and_forth };
    static constexpr int forever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<detail::Motion> motion) : motion_(std::move(motion)) {}

    Tween ease(Ease ease) const;
    Tween delay(float seconds) const;
    /// How many times it runs in all; each way of a back-and-forth counts as one.
    Tween loops(int count, Loop loop = Loop::restart) const;
    /// Ignores the time scale.
    Tween unscaled() const;
    /// Calls at the end, unless the tween was killed or dropped or `owner` has died. A call with `no_owner` comes on
    /// time even when the target has died.
    Tween then(Owner owner, std::function<void()> call) const;

    /// False from the moment its completion begins.
    bool running() const;
    /// Stops it where it is, without its completion.
    void kill() const;

protected:
    friend class Sequence;
    std::weak_ptr<detail::Motion> motion_;
};

/// Tweens, waits and calls, one after the other.
///
///     tween::sequence(coin).add(tween::scale(coin, 1, 0.1f)).wait(0.5f).add(tween::move(coin, goal, 0.3f)).then(...);
class Sequence : public Tween {
public:
    using Tween::Tween;

    /// Takes over a tween that has just been made.
    Sequence add(const Tween& tween) const;
    /// The same, but it starts together with the one before.
    Sequence join(const Tween& tween) const;
    Sequence wait(float seconds) const;
    Sequence call(Owner owner, std::function<void()> call) const;
};

namespace tween {

/// An empty sequence that is dropped with `target`. Its parts have their own eases and loops.
Sequence sequence(Owner target);

/// Calls `apply` at every step with the share of the change that is made, from 0 to 1. `begin` runs before the first.
Tween custom(Owner target, float seconds, std::function<void()> begin, std::function<void(float)> apply);
Tween value(Owner target, float from, float to, float seconds, std::function<void(float)> apply);

/// Any number, vector or colour behind a getter and a setter: `property(bar, &Slider::value, &Slider::set_value, 1,
/// t)`.
template <class T, class Get, class Set>
Tween property(const Ref<T>& target, Get get, Set set, std::remove_cvref_t<std::invoke_result_t<Get, T&>> to,
               float seconds) {
    const auto from = std::make_shared<decltype(to)>();
    return custom(
        target, seconds, [=] { *from = std::invoke(get, *target); },
        [=](float share) {
            if constexpr (std::is_same_v<decltype(*from), Color&>) {
                std::invoke(set, *target, share == 1 ? to : blend(*from, to, share));
            } else {
                std::invoke(set, *target, share == 1 ? to : *from + (to - *from) * share);
            }
        });
}

Tween scale(const Ref<Object>& object, Vec3 to, float seconds);
Tween scale(const Ref<Object>& object, float to, float seconds);
/// Swings the scale out by `punch` and back through where it was, ever less, and ends there. `elasticity` is the share
/// of each swing that goes to the other side.
Tween punch_scale(const Ref<Object>& object, Vec3 punch, float seconds, int swings_per_second = 10,
                  float elasticity = 1);

Tween move(const Ref<Object>& object, Vec3 to, float seconds);
Tween move_local(const Ref<Object>& object, Vec3 to, float seconds);
/// These leave the other two axes to whoever else moves them.
Tween move_local_x(const Ref<Object>& object, float to, float seconds);
Tween move_local_y(const Ref<Object>& object, float to, float seconds);
/// From where it stands through places in the world, along a Catmull-Rom curve. The ease works on the distance covered.
Tween path(const Ref<Object>& object, std::vector<Vec3> places, float seconds);

/// To Euler angles in the world, the shortest way.
Tween rotate(const Ref<Object>& object, Vec3 to, float seconds);
/// By further angles about the world's axes; they may exceed a full turn.
Tween rotate_by(const Ref<Object>& object, Vec3 angles, float seconds);

/// For anything with a `color` and a `set_color`, such as an image or a text.
template <class T>
Tween color(const Ref<T>& target, Color to, float seconds) {
    return property(target, &T::color, &T::set_color, to, seconds);
}

/// For anything with an `alpha`: a group, an image, a text.
template <class T>
Tween fade(const Ref<T>& target, float alpha, float seconds) {
    return property(target, &T::alpha, &T::set_alpha, alpha, seconds);
}

/// Kills every tween and sequence of that target.
void kill(const Owner& target);

}  // namespace tween
}  // namespace engine
