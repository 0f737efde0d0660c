/// The base of buttons, toggles, sliders and fields: what can be pressed and disabled.
#pragma once

#include "engine/canvas/pointer.h"

#include <array>

namespace engine {

/// While it is not interactable it ignores the finger, and it and all below it are drawn grey.
class Control : public PointerHandler {
public:
    enum class State { normal, highlighted, pressed, selected, disabled };

    void describe(Fields& fields) override;

    bool interactable() const { return interactable_; }
    virtual void set_interactable(bool interactable);
    /// Running and interactable, and so is every group above it.
    bool is_usable() const;

    State state() const { return state_; }
    /// What the graphics of its own object are multiplied by in a state.
    Color tint(State state) const { return tints_[static_cast<int>(state)]; }
    bool shows_grey() const { return greys_ && !interactable_; }
    /// The scale at which it is drawn; the object's own scale is left alone.
    virtual float drawn_scale() const { return 1; }

    /// Small controls reach out to a fingertip's size.
    Area touch_area() const override;
    void on_pointer_enter(const PointerEvent&) override;
    void on_pointer_down(const PointerEvent&) override;
    void on_pointer_up(const PointerEvent&) override;
    void on_pointer_exit(const PointerEvent&) override;
    void on_select() override;
    void on_deselect() override;

protected:
    /// When it is enabled, and at every change of state.
    virtual void on_state(State) {}
    void on_enable() override;
    void on_disable() override;

private:
    State present_state() const;
    void refresh_state();

    bool interactable_ = true;
    bool greys_ = true;
    float min_touch_size_ = 120;
    std::array<Color, 5> tints_{{{}, {}, {0.92f, 0.92f, 0.92f}, {}, {}}};
    State state_ = State::normal;
    bool touched_ = false, held_ = false, selected_ = false;
};

}  // namespace engine
