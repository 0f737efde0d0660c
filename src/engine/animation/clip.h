/// An animation clip: keyframed tracks over child paths, and texts that are raised at given moments.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/curve.h"

namespace engine {

class Fields;
struct AnimatedProperty;

struct AnimationClip {
    struct Key {
        float time;
        Vec4 value;
        Ease ease;  ///< Of the way from the previous key to this one.
    };

    struct Track {
        static constexpr int whole = -1;

        std::string path;
        std::string name;  ///< The property as content names it.
        const AnimatedProperty* property = nullptr;
        int part = whole;       ///< Or the one axis or colour channel that it moves.
        bool relative = false;  ///< Keys are offsets from the authored value, or factors of a scale.
        bool optional = false;  ///< The path may lead nowhere.
        std::vector<Key> keys;

        void describe(Fields& fields);
        /// Writes its parts of `value`.
        void sample(float time, Vec4 authored, Vec4& value) const;
    };

    struct Event {
        float time;
        std::string text;
    };

    float length = 0;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Event> events;  ///< In order of time.

    void describe(Fields& fields);
};

}  // namespace engine
