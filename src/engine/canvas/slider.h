/// A value within a range, shown as a bar. Only a `draggable` one answers the finger.
#pragma once

#include "engine/canvas/control.h"

namespace engine {

class Slider : public Control {
public:
    Signal<float> changed;

    void describe(Fields& fields) override;

    float value() const { return value_; }
    /// Held within the range. Raises `changed` if it does change.
    void set_value(float value);
    float min() const { return min_; }
    float max() const { return max_; }
    void set_range(float min, float max);
    void set_min(float min) { set_range(min, max_); }
    void set_max(float max) { set_range(min_, max); }
    /// The value from 0 at `min` to 1 at `max`.
    float share() const;

    bool takes_presses() const override { return draggable_; }
    bool takes_drags() const override { return draggable_; }
    void on_pointer_down(const PointerEvent& event) override;
    void on_drag(const PointerEvent& event) override;

protected:
    void on_enable() override;

private:
    void show();

    float value_ = 0, min_ = 0, max_ = 1;
    bool whole_numbers_ = false;
    bool vertical_ = false;
    bool draggable_ = false;
    Ref<Rect> fill_;    ///< Stretched over the value's share of its parent.
    Ref<Rect> handle_;  ///< Anchored at the value's share of its parent.
};

}  // namespace engine
