/// An animator's description: its parameters, its states with their clips, and the transitions between them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/assets/assets.h"

namespace engine {

/// Its parts refer to each other by index.
struct AnimatorController {
    static constexpr int none = -1;

    /// Bools, integers and triggers are all kept as floats.
    struct Parameter {
        std::string name;
        float initial = 0;
        bool trigger = false;
    };

    struct Condition {
        enum class Test { equal, unequal, greater, less, at_least, at_most };
        int parameter;
        Test test;
        float operand;

        bool holds(float value) const;
    };

    struct Transition {
        int to = none;
        bool from_any = false;
        bool uses_trigger = false;
        std::vector<Condition> conditions;
        std::optional<float> exit_time;  ///< In lengths of the clip. Up to 1, it comes round in each lap of a loop.
        float fade = 0;                  ///< Seconds.
    };

    /// One property of one object, which tracks of several clips may share.
    struct Channel {
        std::string path;
        std::string name;
        const AnimatedProperty* property;
        glm::bvec4 parts;  ///< Those that any track moves.
        bool optional;
    };

    struct State {
        std::string name;
        Asset<AnimationClip> clip;
        float speed = 1;
        int speed_parameter = none;
        std::vector<int> channels;            ///< One for each track of the clip.
        std::vector<Transition> transitions;  ///< Those that can leave it, by priority.
    };

    std::vector<Parameter> parameters;
    std::vector<State> states;
    std::vector<Channel> channels;
    int initial = none;

    void describe(Fields& fields);
    /// Both give `none` for an unknown name.
    int find_parameter(std::string_view name) const;
    int find_state(std::string_view name) const;
};

}  // namespace engine
