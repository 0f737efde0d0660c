/*
 * Turns an animator's content description into flat lists of parameters, states and channels that
 * refer to each other by index. `describe` reads the parameters first, then the states, then the
 * transitions and the initial state, since each step looks names up in lists that the earlier ones
 * filled. Each state gets its own copy of the transitions that can leave it, while tracks of
 * different clips share a channel when they move the same property of the same path. A name that
 * isn't found throws a `ContentError`, which is thrown again with the place in the content in
 * front.
 */
#include "engine/animation/controller.h"

#include <algorithm>

#include "engine/assets/fields.h"

namespace engine {
namespace {

using Controller = AnimatorController;
using Test = Controller::Condition::Test;

// In the order of `Condition::Test`, because a name's index here is cast straight to that enum:
// "~=" is at 1, which is `unequal`.
constexpr std::string_view test_names[] = {"==", "~=", ">", "<", ">=", "<="};

template <class Named>
int index_of(const std::vector<Named>& list, std::string_view name) {
    const auto match = std::ranges::find(list, name, &Named::name);
    return match == list.end() ? Controller::none : static_cast<int>(match - list.begin());
}

// Like `index_of`, but for names that content has to get right: `none` becomes an error, so what
// is returned can be used as an index unchecked. `what` only serves the message.
template <class Named>
int known(const std::vector<Named>& list, const Value& name, std::string_view what) {
    const int index = index_of(list, name.text());
    if (index == Controller::none) throw ContentError(fmt::format("there is no {} \"{}\"", what, name.text()));
    return index;
}

// A bool becomes 0 or 1, so that it can be compared with a parameter kept as a float.
float read_operand(const Value& value) {
    return value.is_bool() ? value.flag() : read_as<float>(value);
}

// The text "trigger" makes a trigger that starts at 0. Anything else is the initial value itself,
// so `true` starts at 1.
Controller::Parameter read_parameter(const std::string& name, const Value& value) {
    if (value.is_text() && value.text() == "trigger") return {name, 0, true};
    return {name, read_operand(value)};
}

/// `{name}`, `{name, value}` or `{name, test, value}`.
Controller::Condition read_condition(const Controller& controller, const Value& value) {
    const auto parts = value.items();
    if (parts.empty() || parts.size() > 3) value.throw_expected("a condition");
    const int parameter = known(controller.parameters, parts[0], "parameter");
    // A name alone asks whether the parameter is anything but 0, which suits bools and triggers.
    if (parts.size() == 1) return {parameter, Test::unequal, 0};
    // Two parts mean equality; with three the middle one names the test. `{"speed", ">", 2}` finds
    // ">" at 2, which is `greater`, and takes 2 as its operand. The operand is the last part in
    // both forms.
    const Test test = parts.size() == 2 ? Test::equal : static_cast<Test>(detail::index_of_name(parts[1], test_names));
    return {parameter, test, read_operand(parts.back())};
}

int channel_for(Controller& controller, const AnimationClip::Track& track) {
    auto& channels = controller.channels;
    auto channel = std::ranges::find_if(
        channels, [&](const auto& it) { return it.path == track.path && it.property == track.property; });
    if (channel == channels.end()) {
        // Added at the end, so that the indices already held by states stay right. The iterator is
        // taken anew because growing the vector invalidates the old one. No parts and `optional`
        // set are the neutral start for the two lines that follow.
        channel = channels.insert(channel, {track.path, track.name, track.property, glm::bvec4(false), true});
    }
    // A track of the whole property claims all four parts, a track of part 1 only `parts[1]`.
    // Claims from several tracks add up.
    for (int part = 0; part < 4; ++part) channel->parts[part] |= track.part == track.whole || track.part == part;
    // A single track that isn't optional makes the channel required for all of them.
    channel->optional &= track.optional;
    return static_cast<int>(channel - channels.begin());
}

/// A clip alone, or `{clip =, speed =, speed_parameter =}`.
void add_state(Controller& controller, const std::string& name, const Value& value) {
    Controller::State state{name};
    if (value.is_text() || value["clip"].is_nil()) {
        read_value(value, state.clip);
    } else {
        Fields fields(value);
        fields("clip", state.clip);
        fields("speed", state.speed);
        if (const Value* parameter = fields.take("speed_parameter")) {
            state.speed_parameter = known(controller.parameters, *parameter, "parameter");
        }
        fields.finish();
    }
    // Keeps the order of the tracks, since `Pose::show` pairs `channels[i]` with `tracks[i]`. Two
    // tracks that move different parts of one property put the same index in twice.
    for (const auto& track : state.clip->tracks) state.channels.push_back(channel_for(controller, track));
    controller.states.push_back(std::move(state));
}

void add_transition(Controller& controller, const Value& value) {
    Controller::Transition transition;
    Value from, to;
    std::vector<Value> conditions;
    Fields fields(value);
    fields("from", from);
    fields.required("to", to);
    fields("when", conditions);
    fields("exit_time", transition.exit_time);
    fields("fade", transition.fade);
    fields.finish();

    transition.to = known(controller.states, to, "state");
    transition.from_any = from.is_nil();
    for (const Value& condition : conditions) {
        // The condition is stored first, and its parameter index is then read back from the stored
        // one.
        const int parameter = transition.conditions.emplace_back(read_condition(controller, condition)).parameter;
        transition.uses_trigger |= controller.parameters[parameter].trigger;
    }
    if (transition.from_any) {
        // Every state gets a copy, the target state included; `from_any` stays set in each to tell
        // them from a state's own transitions. Copies are appended in the order of the content,
        // which makes that order the priority.
        for (auto& state : controller.states) state.transitions.push_back(transition);
        return;
    }
    // One name is treated as a list of one, so both forms share the loop.
    for (const Value& name : from.is_text() ? std::span<const Value>(&from, 1) : from.items()) {
        controller.states[known(controller.states, name, "state")].transitions.push_back(transition);
    }
}

/// Runs `read`, and puts `place` in front of what it throws.
template <class Read>
void within(const std::string& place, Read read) {
    try {
        read();
    } catch (const std::exception& failure) {
        throw ContentError(place, failure);
    }
}

}  // namespace

bool Controller::Condition::holds(float value) const {
    switch (test) {
        // An exact comparison. Bools and whole numbers up to 2^24 are exact as floats, but a
        // computed fraction may miss its operand by a hair.
        case Test::equal: return value == operand;
        case Test::unequal: return value != operand;
        case Test::greater: return value > operand;
        case Test::less: return value < operand;
        case Test::at_least: return value >= operand;
        case Test::at_most: return value <= operand;
    }
    return false;
}

void Controller::describe(Fields& fields) {
    std::vector<Value::Entry> parameter_values, state_values;
    std::vector<Value> transitions;
    fields("parameters", parameter_values);
    fields("states", state_values);
    fields("transitions", transitions);

    for (const auto& it : parameter_values) {
        within("parameter " + it.first, [&] { parameters.push_back(read_parameter(it.first, it.second)); });
    }
    for (const auto& it : state_values) within("state " + it.first, [&] { add_state(*this, it.first, it.second); });
    for (std::size_t i = 0; i < transitions.size(); ++i) {
        // Counted from 1, so the first transition in the list is reported as "transition 1".
        within(fmt::format("transition {}", i + 1), [&] { add_transition(*this, transitions[i]); });
    }
    // Without this entry `initial` stays `none`.
    if (const Value* name = fields.take("initial")) within("initial", [&] { initial = known(states, *name, "state"); });
}

int Controller::find_parameter(std::string_view name) const {
    return index_of(parameters, name);
}

int Controller::find_state(std::string_view name) const {
    return index_of(states, name);
}

}  // namespace engine
