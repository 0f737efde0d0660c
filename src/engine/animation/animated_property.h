/// The table of what clips can animate. A component offers a property from its own source file:
///
///     const bool animated = AnimatedProperty::add<Group>("Group.alpha", &Group::alpha, &Group::set_alpha);
#pragma once

#include <functional>
#include <string_view>
#include <type_traits>

#include "engine/scene/object.h"

namespace engine {

/// Every value travels as four floats, of which a kind uses the first few.
struct AnimatedProperty {
    enum class Kind { flag, number, vec2, vec3, angles, scale, color };

    Kind kind;
    /// What holds the property on an object: the object itself or a component. Empty when it has none.
    Ref<Tracked> (*holder)(Object&);
    std::function<Vec4(Tracked&)> get;
    std::function<void(Tracked&, Vec4)> set;

    /// Null for an unknown name.
    static const AnimatedProperty* find(std::string_view name);
    static bool add(std::string_view name, AnimatedProperty property);

    /// For a bool, float, `Vec2`, `Vec3` or `Color`.
    template <class Holder, class Get, class Set>
    static bool add(std::string_view name, Get get, Set set) {
        return add(name, of<Holder>(get, set));
    }

    template <class Holder, class Get, class Set>
    static AnimatedProperty of(Get get, Set set) {
        using T = std::remove_cvref_t<std::invoke_result_t<Get, Holder&>>;
        return {
            kind_of(T{}),
            [](Object& object) -> Ref<Tracked> {
                if constexpr (std::is_same_v<Holder, Object>) {
                    return object;
                } else {
                    return object.get<Holder>();
                }
            },
            [get](Tracked& holder) { return pack(std::invoke(get, static_cast<Holder&>(holder))); },
            [set](Tracked& holder, Vec4 value) { std::invoke(set, static_cast<Holder&>(holder), unpack<T>(value)); }};
    }

    static Vec4 pack(float value) { return {value, 0, 0, 0}; }
    static Vec4 pack(Vec2 value) { return {value, 0, 0}; }
    static Vec4 pack(Vec3 value) { return {value, 0}; }
    static Vec4 pack(Color value) { return {value.r, value.g, value.b, value.a}; }

private:
    static Kind kind_of(bool) { return Kind::flag; }
    static Kind kind_of(float) { return Kind::number; }
    static Kind kind_of(Vec2) { return Kind::vec2; }
    static Kind kind_of(Vec3) { return Kind::vec3; }
    static Kind kind_of(Color) { return Kind::color; }

    template <class T>
    static T unpack(Vec4 value) {
        if constexpr (std::is_same_v<T, Color>) {
            return {value.x, value.y, value.z, value.w};
        } else if constexpr (std::is_arithmetic_v<T>) {
            return static_cast<T>(value.x);
        } else {
            return T(value);
        }
    }
};

}  // namespace engine
