/*
 * Works out each rectangle from its parent's area, its anchors, pivot and size, and keeps the
 * object's local position in step. `place()` does the computing and passes a changed area on to
 * the children. Readers and setters call `follow_parent()` first, so that a new parent anywhere
 * above is noticed before cached values are used. `adopt_move()` turns a direct move of the object
 * into a new anchored position.
 */
#include "engine/canvas/rect.h"

#include "engine/assets/fields.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/stage.h"

namespace engine {

REGISTER_COMPONENT(Rect);

void Rect::describe(Fields& fields) {
    fields("anchor_min", anchor_min_);
    fields("anchor_max", anchor_max_);
    fields("pivot", pivot_);
    fields("position", position_);
    fields("size", size_);
    fields("floating", floating_);
    place();
}

void Rect::on_enable() {
    stage::rects().add(this);
    follow_parent();
}

void Rect::on_disable() {
    stage::rects().remove(this);
}

void Rect::set_anchors(Vec2 min, Vec2 max) {
    follow_parent();
    if (min == anchor_min_ && max == anchor_max_) return;
    anchor_min_ = min;
    anchor_max_ = max;
    // The anchored position is kept, so the object itself moves: at position 10, an anchor point
    // that goes from 0 to 200 takes it from 10 to 210.
    place();
}

void Rect::set_pivot(Vec2 pivot) {
    follow_parent();
    pivot_ = pivot;
    place();
}

Vec2 Rect::anchored_position() {
    follow_parent();
    adopt_move();
    return position_;
}

void Rect::set_anchored_position(Vec2 position) {
    // Reading the old position first also adopts any direct move of the object. Otherwise
    // `place()` would find that move afterwards and overwrite the new position with it.
    if (position == anchored_position()) return;
    position_ = position;
    place();
}

void Rect::set_size(Vec2 size) {
    follow_parent();
    if (size == size_) return;
    size_ = size;
    place();
}

Vec2 Rect::extent() {
    return area().size();
}

void Rect::set_extent(Vec2 extent) {
    follow_parent();
    // Takes away what the anchors already span: in a parent 400 wide with anchors 0 and 1, an
    // extent of 300 gives a size of -100.
    set_size(extent - (parent_rect_ ? parent_rect_->area_.size() * (anchor_max_ - anchor_min_) : Vec2(0)));
}

void Rect::stretch() {
    // With these anchors and no size or offset, the rectangle covers its parent whatever the pivot
    // is.
    set_anchors(Vec2(0), Vec2(1));
    set_size(Vec2(0));
    set_anchored_position(Vec2(0));
}

Area Rect::area() {
    follow_parent();
    return area_;
}

Area Rect::area_in(const Object& frame) {
    const Area own = area();
    const auto corner = [&](Vec2 share) { return Vec2(frame.to_local(object().to_world(Vec3(own.at(share), 0)))); };
    Area result{corner({0, 0}), corner({0, 0})};
    // Rotation can make any corner the outermost, so all four are needed for the enclosing box.
    for (const Vec2& point : {corner({0, 1}), corner({1, 1}), corner({1, 0})}) {
        result = {glm::min(result.min, point), glm::max(result.max, point)};
    }
    return result;
}

Area Rect::bounds_in(const Object& frame) {
    Area bounds = area_in(frame);
    for (const Ref<Rect>& part : object().get_all_in_children<Rect>()) {
        const Area area = part->area_in(frame);
        bounds = {glm::min(bounds.min, area.min), glm::max(bounds.max, area.max)};
    }
    return bounds;
}

Area Rect::screen_area() {
    const Area own = area();
    const Ref<Canvas> canvas = Canvas::of(object());
    if (!canvas || canvas->space() == Canvas::Space::screen) return own.transformed(object().world_matrix());
    return stage::to_screen(*canvas, area_in(canvas->object()));
}

Vec3 Rect::screen_to_world(Vec2 screen_point) {
    follow_parent();
    const Ref<Canvas> canvas = Canvas::of(object());
    if (!canvas || canvas->space() == Canvas::Space::screen) return {screen_point, object().position().z};
    // When the screen point has no counterpart on the canvas, the canvas's own origin is used.
    return canvas->object().to_world(Vec3(stage::from_screen(*canvas, screen_point).value_or(Vec2(0)), 0));
}

Vec2 Rect::screen_to_local(Vec2 screen_point) {
    return Vec2(object().to_local(screen_to_world(screen_point)));
}

void Rect::follow_parent() {
    if (placed_ && parent_ == object().parent()) {
        // Nothing changed here, but an ancestor may have a new parent. If so, its `place()`
        // reaches back down to this rectangle wherever the areas in between change.
        if (parent_rect_) parent_rect_->follow_parent();
    } else {
        place();
    }
}

void Rect::adopt_move() {
    const Vec2 local(object().local_position());
    // With the anchor point at 50 and the position at 10, the object was placed at 60; found at
    // 75, it gets position 25.
    if (local != placed_at_) position_ = local - anchor_point_;
    placed_at_ = local;
}

void Rect::place() {
    const Ref<Object> parent = object().parent();
    const bool new_parent = !placed_ || parent != parent_;
    // Looked up again while empty, since the parent may have gained a rectangle since.
    if (new_parent || !parent_rect_) parent_rect_ = parent ? parent->get<Rect>() : nullptr;
    parent_ = parent;
    placed_ = true;
    const Area room = parent_rect_ ? parent_rect_->area() : Area();

    // A move under the old parent is measured from the old anchors; one that came with a new parent, from the new.
    const Vec2 anchor_point = room.at(glm::mix(anchor_min_, anchor_max_, pivot_));
    if (new_parent) anchor_point_ = anchor_point;
    adopt_move();
    anchor_point_ = anchor_point;
    if (placed_at_ != anchor_point_ + position_) {
        placed_at_ = anchor_point_ + position_;
        object().set_local_position({placed_at_, object().local_position().z});
    }

    // In a room 400 wide, anchors 0.25 and 0.75 with size 20 give 220; a centred pivot then puts
    // the edges at -110 and 110.
    const Vec2 extent = room.size() * (anchor_max_ - anchor_min_) + size_;
    const Area area{-pivot_ * extent, (1.0f - pivot_) * extent};
    // Children depend on the area alone, in this object's space, so an unchanged area ends the
    // descent even if the object moved.
    if (area == area_) return;
    area_ = area;
    for (const auto& child : object().child_list()) {
        if (const Ref<Rect> rect = child->get<Rect>()) rect->place();
    }
}

Rect& Element::rect() const {
    if (!rect_) rect_ = object().get_or_add<Rect>();
    return *rect_;
}

}  // namespace engine
