// What tweens move: scales, places, rotations and plain values.
#include "engine/animation/keys.h"
#include "engine/animation/tween.h"

namespace engine::tween {
namespace {

// Marks laid per leg. More of them measure a sharp bend more closely, but `lay` then has more
// distances to add up and more marks to keep.
constexpr int path_samples_per_leg = 10;

/// A smooth curve through places, measured so that it can be followed at an even speed.
class Route {
public:
    // Measures the curve by walking it in tenths of a leg and adding up the straight distances
    // between samples. Two legs give 21 marks: the start and 20 samples.
    void lay(Vec3 start, const std::vector<Vec3>& places) {
        places_ = {start};
        for (const Vec3& place : places) {
            // A place equal to the one before it is dropped, since a leg between them would have
            // no length. If nothing but the start is left, `last()` is 0 and the route is a single
            // point.
            if (place != places_.back()) places_.push_back(place);
        }
        marks_ = {{0, 0}};
        for (int i = 1; i <= last() * path_samples_per_leg; ++i) {
            const float legs = static_cast<float>(i) / path_samples_per_leg;
            const Mark previous = marks_.back();
            marks_.push_back({previous.time + distance(on_curve(previous.legs), on_curve(legs)), legs});
        }
    }

    // Turns a share of the whole distance into a count of legs, by way of the two marks around it.
    // On a line through 0, 10 and 40, a share of 0.5 is 20 units along, well into the second leg;
    // half the legs would still be at 10.
    Vec3 at(float share) const {
        if (share >= 1) return places_.back();
        const auto [from, to, between] = span_at(marks_, share * marks_.back().time);
        return on_curve(blend(from.legs, to.legs, between));
    }

private:
    struct Mark {
        float time;  ///< The distance from the start.
        float legs;  ///< How many legs lie behind.
    };

    int last() const { return static_cast<int>(places_.size()) - 1; }

    /// Beyond its ends the route goes straight on.
    Vec3 place(int index) const {
        // Mirrors the second place about the first, so that the end legs have a neighbour to shape
        // them: 0 and 10 give -10. This needs two places; with a single one `on_curve` returns
        // before it gets here.
        if (index < 0) return 2.f * places_[0] - places_[1];
        if (index > last()) return 2.f * places_[last()] - places_[last() - 1];
        return places_[index];
    }

    Vec3 on_curve(float legs) const {
        const int leg = floor_to_int(legs);
        if (leg >= last()) return places_.back();
        const float t = legs - leg;
        const Vec3 a = place(leg - 1), b = place(leg), c = place(leg + 1), d = place(leg + 2);
        // A Catmull-Rom spline: t = 0 gives b and t = 1 gives c. The slope at a place is half the
        // step from its predecessor to its successor, so neighbouring legs join without a kink.
        return b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
    }

    std::vector<Vec3> places_;
    std::vector<Mark> marks_;
};

/// Out to 1, then to alternate sides, each swing smaller and slower than the last, and home to 0.
Curve punch_curve(int swings, float elasticity) {
    Curve curve{{{0, 0}}};
    for (int i = 0; i < swings; ++i) {
        // Swings last 1 + 1, 2, 3, 4 and so on in equal parts: four of them end at 0.1, 0.3, 0.6
        // and 1.
        const float time = static_cast<float>((i + 1) * (i + 2)) / (swings * (swings + 1));
        // With four swings and an elasticity of 1 the keys are 1, -0.75, 0.5 and 0. Elasticity
        // scales the far side alone, so at 0 the curve falls back to rest without crossing it.
        const float strength = i == swings - 1 ? 0 : 1 - static_cast<float>(i) / swings;
        curve.keys.push_back({time, i % 2 == 0 ? strength : -strength * clamp01(elasticity), Ease::out_quad});
    }
    return curve;
}

Tween move_axis(const Ref<Object>& object, Vec3 (Object::*get)() const, void (Object::*set)(Vec3), int axis, float to,
                float seconds) {
    // Reads the whole position anew and changes one component, so that movement along the other
    // axes in the meantime is kept.
    const auto set_axis = [=](Object& it, float value) {
        Vec3 position = (it.*get)();
        position[axis] = value;
        (it.*set)(position);
    };
    return property(
        object, [=](Object& it) { return (it.*get)()[axis]; }, set_axis, to, seconds);
}

/// `apply` gets the state that `read` gave at the first step, and the share.
template <class Read, class Apply>
Tween from_start(const Ref<Object>& object, float seconds, Read read, Apply apply) {
    // Shared, because the two callbacks below are separate copies and the second needs what the
    // first has stored. `read` must return a default-constructible type by value.
    const auto start = std::make_shared<std::invoke_result_t<Read, Object&>>();
    return custom(
        object, seconds, [=] { *start = std::invoke(read, *object); }, [=](float share) { apply(*start, share); });
}

}  // namespace

Tween value(Owner target, float from, float to, float seconds, std::function<void(float)> apply) {
    // There is no start to read, as `from` is given. The last step passes `to` itself because the
    // sum can round: in floats, going from 100000000 to 1 would end at 0.
    return custom(std::move(target), seconds, nullptr,
                  [=, apply = std::move(apply)](float share) { apply(share == 1 ? to : from + (to - from) * share); });
}

Tween scale(const Ref<Object>& object, Vec3 to, float seconds) {
    return property(
        object, &Object::local_scale, [](Object& it, Vec3 scale) { it.set_local_scale(scale); }, to, seconds);
}

Tween scale(const Ref<Object>& object, float to, float seconds) {
    return scale(object, Vec3(to), seconds);
}

Tween punch_scale(const Ref<Object>& object, Vec3 punch, float seconds, int swings_per_second, float elasticity) {
    // Two swings are the least that go out and come back, since the last one has strength 0. Ten
    // swings per second over half a second make five.
    const Curve curve = punch_curve(std::clamp(to_int(swings_per_second * seconds), 2, 1000), elasticity);
    const auto swing = [=](Vec3 start, float share) { object->set_local_scale(start + punch * curve.at(share)); };
    // The curve's keys already hold the timing and easing of each swing; another ease on top would
    // distort them.
    return from_start(object, seconds, &Object::local_scale, swing).ease(Ease::linear);
}

Tween move(const Ref<Object>& object, Vec3 to, float seconds) {
    return property(object, &Object::position, &Object::set_position, to, seconds);
}

Tween move_local(const Ref<Object>& object, Vec3 to, float seconds) {
    return property(object, &Object::local_position, &Object::set_local_position, to, seconds);
}

Tween move_local_x(const Ref<Object>& object, float to, float seconds) {
    return move_axis(object, &Object::local_position, &Object::set_local_position, 0, to, seconds);
}

Tween move_local_y(const Ref<Object>& object, float to, float seconds) {
    return move_axis(object, &Object::local_position, &Object::set_local_position, 1, to, seconds);
}

Tween path(const Ref<Object>& object, std::vector<Vec3> places, float seconds) {
    // Laid in the start callback, from where the object is by then, and shared with the callback
    // that follows it.
    const auto route = std::make_shared<Route>();
    return custom(
        object, seconds, [=, places = std::move(places)] { route->lay(object->position(), places); },
        [=](float share) { object->set_position(route->at(share)); });
}

Tween rotate(const Ref<Object>& object, Vec3 to, float seconds) {
    return from_start(object, seconds, &Object::rotation,
                      [=](Quat start, float share) { object->set_rotation(blend(start, from_euler(to), share)); });
}

Tween rotate_by(const Ref<Object>& object, Vec3 angles, float seconds) {
    // Scales the angles instead of blending two rotations, so a turn of more than a full circle is
    // really travelled. The turn multiplies from the left and thus comes after `start`; swapped,
    // it would go about the object's own axes.
    return from_start(object, seconds, &Object::rotation,
                      [=](Quat start, float share) { object->set_rotation(from_euler(angles * share) * start); });
}

}  // namespace engine::tween
