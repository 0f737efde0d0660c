/*
 * Keeps one table from property names to the accessors that read and write them, seeded with the
 * object's own transform and active flag. Components extend it through `add`, and clips look names
 * up through `find`.
 */
#include "engine/animation/animated_property.h"

#include <map>
#include <string>

namespace engine {
namespace {

using Kind = AnimatedProperty::Kind;

template <class Get, class Set>
AnimatedProperty of_object(Kind kind, Get get, Set set) {
    // `of` would deduce plain `vec3` for all three vector properties, so the kind is set
    // afterwards to tell angles and scales apart.
    AnimatedProperty property = AnimatedProperty::of<Object>(get, set);
    property.kind = kind;
    return property;
}

auto& properties() {
    // Built on first use, so that components can add to it during static initialization. Map
    // entries stay put, so pointers from `find` outlive later additions.
    static std::map<std::string, AnimatedProperty, std::less<>> table{
        {"position", of_object(Kind::vec3, &Object::local_position, &Object::set_local_position)},
        {"rotation", of_object(Kind::angles, &Object::local_euler, &Object::set_local_euler)},
        {"scale", of_object(Kind::scale, &Object::local_scale, [](Object& it, Vec3 to) { it.set_local_scale(to); })},
        {"active", of_object(Kind::flag, &Object::active_self, &Object::set_active)},
    };
    return table;
}

}  // namespace

const AnimatedProperty* AnimatedProperty::find(std::string_view name) {
    const auto entry = properties().find(name);
    return entry == properties().end() ? nullptr : &entry->second;
}

bool AnimatedProperty::add(std::string_view name, AnimatedProperty property) {
    // The first property of a name stays; a duplicate changes nothing and returns false.
    return properties().emplace(name, std::move(property)).second;
}

}  // namespace engine
