/*
 * Reads clips from content and samples their tracks. Each track first resolves its property name,
 * since the property's kind decides how its key values are parsed, and the clip then takes its
 * length from the finished keys and events. Values are held as four floats throughout, so sampling
 * blends every kind in the same way.
 */
#include "engine/animation/clip.h"

#include "engine/animation/animated_property.h"
#include "engine/animation/keys.h"
#include "engine/assets/fields.h"

namespace engine {
namespace {

using Kind = AnimatedProperty::Kind;
using Track = AnimationClip::Track;

// A letter's position here is the index of its component in the `Vec4`. Flags and numbers have no
// parts.
std::string_view part_letters(Kind kind) {
    switch (kind) {
        case Kind::flag:
        case Kind::number: return "";
        case Kind::vec2: return "xy";
        case Kind::color: return "rgba";
        default: return "xyz";
    }
}

void find_property(Track& track) {
    const std::string_view name = track.name;
    // The full name is tried first, as names may contain dots themselves. Otherwise "position.y"
    // becomes the property "position" with part 1.
    if ((track.property = AnimatedProperty::find(name))) return;
    if (name.size() > 2 && name[name.size() - 2] == '.') {
        track.property = AnimatedProperty::find(name.substr(0, name.size() - 2));
    }
    const auto part = track.property ? part_letters(track.property->kind).find(name.back()) : name.npos;
    if (part == name.npos) throw ContentError(fmt::format("property: \"{}\" can't be animated", name));
    track.part = static_cast<int>(part);
}

Vec4 read_key_value(const Track& track, const Value& value) {
    // The number fills all four components, so `sample` can pick whichever one the track moves.
    if (track.part != Track::whole) return Vec4(read_as<float>(value));
    switch (track.property->kind) {
        case Kind::flag: return AnimatedProperty::pack(value.flag());
        case Kind::number: return AnimatedProperty::pack(read_as<float>(value));
        case Kind::vec2: return AnimatedProperty::pack(read_as<Vec2>(value));
        case Kind::color: return AnimatedProperty::pack(read_as<Color>(value));
        default: return AnimatedProperty::pack(read_as<Vec3>(value));
    }
}

}  // namespace

void Track::describe(Fields& fields) {
    Ease ease = Ease::linear;
    Value key_list;
    fields("path", path);
    fields.required("property", name);
    fields("relative", relative);
    fields("optional", optional);
    fields("ease", ease);
    fields.required("keys", key_list);
    find_property(*this);
    try {
        keys = read_keys<Key>(key_list, 3, [&](float time, std::span<const Value> parts) {
            const Ease into = parts.size() > 2 ? read_as<Ease>(parts[2]) : ease;
            // A key's own ease overrides the track's, but flags always step, as there is nothing
            // between on and off.
            return Key{time, read_key_value(*this, parts[1]), property->kind == Kind::flag ? Ease::step : into};
        });
        // The clip's length and sampling both need at least one key.
        if (keys.empty()) throw ContentError("there are none");
    } catch (const std::exception& failure) {
        throw ContentError(fmt::format("keys of {} at \"{}\"", name, path), failure);
    }
}

void Track::sample(float time, Vec4 authored, Vec4& value) const {
    const auto [from, to, share] = span_at(keys, time);
    // From 2 to 6 at an eased share of 0.25 gives 3.
    Vec4 keyed = from.value + (to.value - from.value) * eased(to.ease, share);
    // A relative key of 1.5 on an authored 2 gives 3 for a scale, but 3.5 for anything else.
    if (relative) keyed = property->kind == Kind::scale ? authored * keyed : authored + keyed;
    if (part == whole) {
        value = keyed;
    } else {
        // The other components stay as they were, so separate tracks can move the axes of one
        // property.
        value[part] = keyed[part];
    }
}

void AnimationClip::describe(Fields& fields) {
    fields("loop", loop);
    fields("tracks", tracks);
    if (const Value* list = fields.take("events")) {
        events = read_keys<Event>(*list, 2, [](float time, auto parts) { return Event{time, parts[1].text()}; });
    }
    const float last_event = events.empty() ? 0 : events.back().time;
    length = last_event;
    for (const Track& track : tracks) length = std::max(length, track.keys.back().time);
    // Unless content gives a length, the last key or event sets it: keys to 1.2 and an event at
    // 1.5 make 1.5. A given length may cut keys off.
    fields("length", length);
    // An event past the end would never be reached. Written this way round, the test also refuses
    // NaN, and with no events it refuses negative lengths.
    if (!(length >= last_event)) throw ContentError("length: the clip ends before its last event");
    // There is nothing to repeat in a still pose.
    if (length < 0.001f) loop = false;
}

}  // namespace engine
