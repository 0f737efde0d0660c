/*
 * Moves each enabled animator through its controller's states, once per step in the animators
 * phase. A step takes any transition that is open at once, advances the clip's time while
 * collecting events and exits on the way, shows the resulting pose, and raises the events last.
 * `enter` is the one place where a state begins, whether by playing, sampling, a transition or a
 * reset, and it clears the time, lap, event and fade counters together. An animator with nothing
 * left to change settles and skips its steps until a parameter changes or a state is entered.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/pose.h"
#include "engine/assets/fields.h"
#include "engine/scene/frame.h"
#include "engine/scene/roster.h"
#include "platform/log.h"

namespace engine {
namespace {

constexpr int none = AnimatorController::none;
/// Eighteen steps make 0.3 seconds, though their floats add up to a little less or more.
constexpr float time_slack = 1e-4f;
/// Keeps a wild speed from holding up the frame.
constexpr float most_laps_per_step = 1000;

Roster<Animator> animators;
const System system(Phase::animators, [] { animators.each([](Animator& animator) { animator.step(); }); });

}  // namespace

REGISTER_COMPONENT(Animator);

void Animator::describe(Fields& fields) {
    Asset<AnimatorController> controller;
    fields("controller", controller);
    fields("speed", speed_);
    fields("unscaled_time", unscaled_time_);
    if (controller) set_controller(std::move(controller));
}

void Animator::on_enable() {
    animators.add(this);
}

void Animator::on_disable() {
    animators.remove(this);
    // Only a deactivated object resets the state; disabling just the component leaves the state
    // and time as they are, to go on from later.
    if (controller_ && !object().is_active()) enter(controller_->initial, 0);
}

void Animator::set_controller(Asset<AnimatorController> controller) {
    // The old pose is detached before it is shown, because showing runs handlers that may come
    // back to this animator.
    if (const auto pose = std::exchange(pose_, nullptr)) pose->show(none, 0);
    std::vector<float> values;
    if (controller) {
        for (const auto& parameter : controller->parameters) {
            // `parameters_` is still laid out by the old controller here, so the kept values must
            // be read before either member is replaced.
            const int kept = controller_ ? controller_->find_parameter(parameter.name) : none;
            values.push_back(kept == none ? parameter.initial : parameters_[kept]);
        }
    }
    parameters_ = std::move(values);
    controller_ = std::move(controller);
    enter(controller_ ? controller_->initial : none, 0);
}

void Animator::set_controller(std::string_view path) {
    set_controller(assets::load<AnimatorController>(path));
}

void Animator::play(std::string_view state, float fade_seconds) {
    if (!has_state(state)) return platform::log::warning("{} has no state \"{}\"", debug_name(), state);
    enter(controller_->find_state(state), fade_seconds);
    // The animators may have had their turn in this step, and the old pose must not be drawn once more.
    if (is_running()) show();
}

void Animator::restart() {
    if (controller_ && controller_->initial != none) play(controller_->states[controller_->initial].name);
}

bool Animator::has_state(std::string_view state) const {
    return controller_ && controller_->find_state(state) != none;
}

std::string_view Animator::state() const {
    return state_ == none ? std::string_view() : current().name;
}

void Animator::sample(std::string_view state, float seconds) {
    if (!has_state(state)) throw std::out_of_range(fmt::format("{} has no state \"{}\"", debug_name(), state));
    enter(controller_->find_state(state), 0);
    const AnimationClip& clip = *current().clip;
    // A looping clip wraps, so 2.5 seconds into a 1-second clip shows 0.5; others hold their end.
    // The division is sound because clips shorter than a millisecond have their loop flag cleared
    // when they are read.
    time_ = clip.loop ? std::fmod(seconds, clip.length) : std::min(seconds, clip.length);
    // Events up to this moment count as passed, so later steps don't raise them.
    next_event_ = std::ranges::count_if(clip.events, [this](const auto& event) { return event.time <= time_; });
    show();
}

void Animator::set_float(std::string_view name, float value) {
    const int index = controller_ ? controller_->find_parameter(name) : none;
    // Setting the same value again must not wake a settled animator.
    if (index == none || parameters_[index] == value) return;
    parameters_[index] = value;
    settled_ = false;
}

float Animator::get_float(std::string_view name) const {
    const int index = controller_ ? controller_->find_parameter(name) : none;
    return index == none ? 0 : parameters_[index];
}

void Animator::step() {
    if (settled_ || !controller_) return;
    // Without a state there is nothing to play, but a pose that is already bound is shown once
    // more before settling.
    if (state_ == none) {
        settled_ = true;
        if (pose_) show();
        return;
    }
    const float seconds = (unscaled_time_ ? step_seconds : delta_time()) * speed_;
    // Also true for a negative or NaN speed. The first pose is still shown, so that an animator
    // started at time scale 0 doesn't appear unposed.
    if (!(seconds > 0)) {
        if (!pose_) show();
        return;
    }
    std::vector<std::string> events;
    if (const Transition* transition = open_transition(-1)) take(*transition);
    // Read before time moves: the step that reaches the end, or finishes a fade, still has to show
    // its pose. Only the step after it settles.
    const bool changes = !at_end_ || faded_seconds_ < fade_seconds_;
    faded_seconds_ += seconds;
    advance(seconds, events);
    settled_ = at_end_ && !changes;
    if (!settled_) show();
    // Comes last, since listeners may play other states or destroy this animator.
    raise(events);
}

void Animator::enter(int state, float fade_seconds) {
    // Before the first pose is bound there is nothing to fade from, so the state starts at full
    // weight.
    fade_seconds_ = pose_ ? fade_seconds : 0;
    faded_seconds_ = 0;
    if (fade_seconds_ > 0) pose_->begin_fade();
    state_ = state;
    time_ = 0;
    laps_ = 0;
    next_event_ = 0;
    settled_ = at_end_ = false;
}

void Animator::take(const Transition& transition) {
    for (const auto& condition : transition.conditions) {
        // A trigger is used up by the transition it opened; other parameters keep their values.
        if (controller_->parameters[condition.parameter].trigger) parameters_[condition.parameter] = 0;
    }
    enter(transition.to, transition.fade);
}

bool Animator::conditions_hold(const Transition& transition) const {
    return std::ranges::all_of(transition.conditions,
                               [this](const auto& it) { return it.holds(parameters_[it.parameter]); });
}

/// Seconds into this lap at which a transition with an exit time leaves; infinite once that has passed.
float Animator::exit_moment(const Transition& transition) const {
    const AnimationClip& clip = *current().clip;
    const float lengths = *transition.exit_time;
    // An exit time counts in clip lengths. Without a loop it is capped at the end, and once passed
    // it stays open: 0.8 of a 2-second clip is 1.6, but at 1.8 the answer is 1.8, meaning at once.
    if (!clip.loop) return std::max(time_, std::min(lengths, 1.f) * clip.length);
    // Beyond one length, finished laps are subtracted: 2.5 on a 1-second clip leaves at 0.5 in the
    // third lap, or at any time after that.
    if (lengths > 1) return std::max(time_, (lengths - laps_) * clip.length);
    // Up to one length, the exit comes round again in every lap.
    return lengths * clip.length >= time_ ? lengths * clip.length : INFINITY;
}

/// The first transition that can be taken by that moment of the lap; for a negative one, the first without an exit
/// time.
const Animator::Transition* Animator::open_transition(float until) const {
    bool held = false;
    for (const Transition& transition : current().transitions) {
        if (!conditions_hold(transition)) continue;
        // While the reason for being in this state lasts, lesser any-state transitions wait.
        if (transition.from_any && transition.to == state_ && !transition.uses_trigger) held = true;
        // This also skips the held transition itself, which would otherwise restart the current
        // state on every step.
        if (transition.from_any && held) continue;
        // A negative `until` finds only transitions without an exit time, any other only those
        // with one, so `advance` can rely on `exit_time` being set.
        if (transition.exit_time ? exit_moment(transition) <= until : until < 0) return &transition;
    }
    return nullptr;
}

/// Goes lap by lap, so that each event is passed exactly once however long the step is.
void Animator::advance(float seconds, std::vector<std::string>& events) {
    const auto& state = current();
    const AnimationClip& clip = *state.clip;
    const float pace = state.speed * (state.speed_parameter == none ? 1 : parameters_[state.speed_parameter]);
    // With no pace the loop below still runs once, so events due at the current time and exits are
    // not missed.
    float left = pace > 0 ? std::min(seconds * pace, clip.length * most_laps_per_step) : 0;
    do {
        // Snapping to the exact length is what lets the comparisons with `clip.length` below be
        // exact.
        float stop = time_ + left >= clip.length - time_slack ? clip.length : time_ + left;
        const Transition* exit = open_transition(stop + time_slack);
        if (exit) stop = std::min(exit_moment(*exit), clip.length);
        left -= stop - time_;
        time_ = stop;
        // Events up to the exit are collected before it is taken, because entering the next state
        // resets `next_event_`.
        for (; next_event_ < clip.events.size() && clip.events[next_event_].time <= time_ + time_slack; ++next_event_) {
            events.push_back(clip.events[next_event_].text);
        }
        // The rest of the step is dropped, so the next state is first shown at its time 0.
        if (exit) return take(*exit);
        at_end_ = !clip.loop && time_ == clip.length;
        if (!clip.loop || time_ < clip.length) return;
        // From 0.9 in a 1-second clip with 0.3 left, the first pass stops at 1 with 0.2 left, and
        // the second ends at 0.2 of the next lap.
        time_ = 0;
        next_event_ = 0;
        ++laps_;
    } while (left > time_slack);
}

void Animator::show() {
    if (!pose_) pose_ = std::make_shared<Pose>(controller_, object());
    // This copy keeps the pose alive until `show` returns, even if a handler replaces `pose_`.
    const auto pose = pose_;
    // With no fade the comparison is 0 < 0, which gives full weight and avoids dividing by zero.
    pose->show(state_, time_, faded_seconds_ < fade_seconds_ ? faded_seconds_ / fade_seconds_ : 1);
}

void Animator::raise(const std::vector<std::string>& events) {
    // Showing the pose runs handlers, which may have destroyed this animator.
    if (events.empty() || !life().alive()) return;
    const auto listeners = object().get_all<AnimationEventListener>();
    for (const std::string& text : events) {
        for (const auto& listener : listeners) {
            // Checked for each event, as an earlier one may have destroyed the listener.
            if (listener) guarded(listener.as<Component>().get(), [&] { listener->on_animation_event(text); });
        }
    }
}

}  // namespace engine
