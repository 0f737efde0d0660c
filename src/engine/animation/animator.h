/// Plays a controller's clips on its object and the objects below it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/controller.h"
#include "engine/scene/component.h"

namespace engine {

class Pose;

/// Components on an animator's own object that implement this get the texts of its clips' events.
class AnimationEventListener {
public:
    virtual void on_animation_event(const std::string& text) = 0;

protected:
    ~AnimationEventListener() = default;
};

/// Disabling it freezes it. Deactivating its object sends it back to its initial state; parameters keep their values.
class Animator : public Component {
public:
    void describe(Fields& fields) override;

    const Asset<AnimatorController>& controller() const { return controller_; }
    /// Starts afresh from the authored pose. Parameters that both controllers have keep their values.
    void set_controller(Asset<AnimatorController> controller);
    void set_controller(std::string_view path);

    /// Starts a state from its beginning, also when it is already playing. An unknown name is a warning.
    void play(std::string_view state, float fade_seconds = 0);
    /// Plays the initial state.
    void restart();
    bool has_state(std::string_view state) const;
    /// Empty while nothing has been played.
    std::string_view state() const;
    bool is_in(std::string_view name) const { return state() == name; }
    /// For tools: shows one moment of a state, raising no event. Throws on an unknown name.
    void sample(std::string_view state, float seconds);

    // A parameter that the controller doesn't have is ignored, and reads as 0.
    void set_float(std::string_view name, float value);
    void set_bool(std::string_view name, bool value) { set_float(name, value); }
    void set_int(std::string_view name, int value) { set_float(name, static_cast<float>(value)); }
    /// Stays set until a transition uses it.
    void set_trigger(std::string_view name) { set_float(name, 1); }
    float get_float(std::string_view name) const;
    bool get_bool(std::string_view name) const { return get_float(name) != 0; }
    int get_int(std::string_view name) const { return to_int(get_float(name)); }

    float speed() const { return speed_; }
    void set_speed(float speed) { speed_ = speed; }
    /// Goes on at time scale 0, as panels must.
    void set_unscaled_time(bool unscaled) { unscaled_time_ = unscaled; }

    /// Called by the frame.
    void step();

protected:
    void on_enable() override;
    void on_disable() override;

private:
    using Transition = AnimatorController::Transition;

    void enter(int state, float fade_seconds);
    void take(const Transition& transition);
    bool conditions_hold(const Transition& transition) const;
    const Transition* open_transition(float until) const;
    float exit_moment(const Transition& transition) const;
    void advance(float seconds, std::vector<std::string>& events);
    void show();
    void raise(const std::vector<std::string>& events);
    const AnimatorController::State& current() const { return controller_->states[state_]; }

    Asset<AnimatorController> controller_;
    std::shared_ptr<Pose> pose_;  ///< Bound at first use. Shared, because showing it runs handlers that may swap it.
    std::vector<float> parameters_;
    float speed_ = 1;
    bool unscaled_time_ = false;

    int state_ = AnimatorController::none;
    float time_ = 0;  ///< Seconds into this lap of the clip.
    int laps_ = 0;
    std::size_t next_event_ = 0;
    float fade_seconds_ = 0, faded_seconds_ = 0;
    bool settled_ = false;  ///< Nothing can change until a parameter does or a state is played.
    bool at_end_ = false;   ///< The last moment of a clip that doesn't loop is showing.
};

}  // namespace engine
