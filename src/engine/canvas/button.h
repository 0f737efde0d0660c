/// Buttons and toggles: controls that squash under the finger and answer a click.
#pragma once

#include "engine/canvas/control.h"

namespace engine {

class Button : public Control {
public:
    Signal<> clicked;
    /// A long press that somebody listens for is not followed by a click.
    Signal<> long_pressed;

    void describe(Fields& fields) override;
    /// As if tapped; does nothing while it is not usable.
    virtual void click();

    float drawn_scale() const override;
    void on_pointer_down(const PointerEvent& event) override;
    void on_pointer_up(const PointerEvent& event) override;
    void on_long_press(const PointerEvent&) override;
    void on_click(const PointerEvent&) override;

private:
    float squash_ = 0.08f;      ///< The share of its size that it loses while pressed.
    double changed_at_ = -100;  ///< Real time of the last press or release.
    bool spent_on_long_press_ = false;
};

class Toggle : public Button {
public:
    Signal<bool> changed;

    void describe(Fields& fields) override;
    bool is_on() const { return on_; }
    /// Raises `changed` if it does change.
    void set_on(bool on);
    void click() override;

protected:
    void on_start() override { show(); }

private:
    void show();

    bool on_ = false;
    bool exclusive_ = false;  ///< One of a set of tabs: switching it on switches its siblings off.
    Ref<Object> on_look_, off_look_;
};

}  // namespace engine
