/// A window onto content that is dragged, coasts and springs back from its ends, and the bar that goes with it.
#pragma once

#include "engine/canvas/control.h"

namespace engine {

class ScrollBar : public Control {
public:
    Signal<float> changed;

    void describe(Fields& fields) override;

    /// 0 at the left or bottom, 1 at the right or top.
    float value() const { return value_; }
    void set_value(float value);
    /// Shows a place and the share of the content that is in view, without raising `changed`.
    void show(float value, float visible_share);

    bool takes_drags() const override { return true; }
    void on_drag(const PointerEvent& event) override;

protected:
    void on_enable() override;

private:
    Ref<Rect> handle_;
    bool vertical_ = true;
    float value_ = 1, visible_share_ = 0.2f;
};

class ScrollView : public PointerHandler {
public:
    Signal<Vec2> scrolled;  ///< With the new `position`.
    Signal<> released;      ///< A drag has ended.

    void describe(Fields& fields) override;

    Ref<Rect> content() const { return content_; }
    Ref<Rect> viewport() const;
    /// (0, 0) shows the content's bottom left and (1, 1) its top right; beyond those while it is pulled past an end.
    Vec2 position() const;
    void set_position(Vec2 position);
    /// Of the content, in canvas units a second.
    Vec2 velocity() const { return velocity_; }
    void set_velocity(Vec2 velocity) { velocity_ = velocity; }

    bool takes_drags() const override { return true; }
    void on_pointer_down(const PointerEvent&) override { velocity_ = Vec2(0); }
    void on_drag_begin(const PointerEvent& event) override;
    void on_drag(const PointerEvent& event) override;
    void on_drag_end(const PointerEvent&) override;

protected:
    void on_start() override;
    void on_disable() override;

private:
    void late_update() override;
    Vec2 axes() const { return Vec2(horizontal_, vertical_); }
    /// The anchored positions that the content may rest at.
    Area travel() const;
    void coast();

    Ref<Rect> content_;  ///< Its parent is the viewport.
    Ref<ScrollBar> bar_;
    bool horizontal_ = false, vertical_ = true;
    bool dragging_ = false;
    Vec2 grip_{0};  ///< From the finger to the content.
    Vec2 velocity_{0};
    Vec2 last_place_{0};
};

}  // namespace engine
