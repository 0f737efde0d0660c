/// An object's rectangle on a canvas, anchored to the rectangle of its parent.
#pragma once

#include "engine/canvas/area.h"
#include "engine/scene/object.h"

namespace engine {

/// The anchors are two corners, as shares of the parent's rectangle. The pivot, a share of this one, is the object's
/// origin. Moving the object itself is fine too: the anchored position follows.
///
/// On a screen canvas, world positions are pixels from the bottom left of the screen.
class Rect : public Component {
public:
    void describe(Fields& fields) override;

    Vec2 anchor_min() const { return anchor_min_; }
    Vec2 anchor_max() const { return anchor_max_; }
    void set_anchors(Vec2 min, Vec2 max);
    Vec2 pivot() const { return pivot_; }
    void set_pivot(Vec2 pivot);

    /// From the anchors to the pivot.
    Vec2 anchored_position();
    void set_anchored_position(Vec2 position);
    /// What the rectangle measures beyond the span of its anchors: its whole size when they are one point.
    Vec2 size() const { return size_; }
    void set_size(Vec2 size);
    /// The width and height that it really has.
    Vec2 extent();
    void set_extent(Vec2 extent);
    /// Left alone by the layout of its parent.
    bool floating() const { return floating_; }
    /// Fills the parent.
    void stretch();

    /// In its own space.
    Area area();
    /// Its own area in another object's space.
    Area area_in(const Object& frame);
    /// The same, widened to take in every active rectangle below it.
    Area bounds_in(const Object& frame);
    /// In pixels; on a world canvas, as the main camera sees it.
    Area screen_area();
    /// The point of this rectangle's plane that lies under a screen point.
    Vec3 screen_to_world(Vec2 screen_point);
    Vec2 screen_to_local(Vec2 screen_point);

    /// Catches up with a change of parent. Every step does this, and so does every reading.
    void follow_parent();

protected:
    void on_enable() override;
    void on_disable() override;

private:
    void adopt_move();
    void place();

    Vec2 anchor_min_{0.5f}, anchor_max_{0.5f}, pivot_{0.5f};
    Vec2 position_{0}, size_{100};
    bool floating_ = false;

    Ref<Object> parent_;
    Ref<Rect> parent_rect_;
    Area area_;
    Vec2 anchor_point_{0};  ///< In the parent's space.
    Vec2 placed_at_{0};     ///< The object's local position as last seen here.
    bool placed_ = false;
};

/// The base of the components that work on their object's rectangle.
class Element : public Component {
public:
    /// Added when the object has none.
    Rect& rect() const;
    /// Runs just before its canvas is drawn, after the elements below it: the place for work that only shows.
    virtual void prepare() {}

protected:
    void on_create() override { rect(); }

private:
    mutable Ref<Rect> rect_;
};

}  // namespace engine
