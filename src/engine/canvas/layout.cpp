/*
 * Arranges the active, non-floating children of an object in a row, column or grid. arrange
 * returns at once if is_current finds nothing changed; otherwise it records the members, has pack
 * place them from a top left origin with y falling below zero, fits its own rectangle if asked,
 * and moves the members. members_ and extent_ hold what was last arranged, which lets the repeated
 * passes of lay_out_canvases come to an end.
 */
#include "engine/canvas/layout.h"

#include "engine/assets/fields.h"
#include "engine/canvas/stage.h"

namespace engine {

REGISTER_COMPONENT(RowLayout);
REGISTER_COMPONENT(ColumnLayout);
REGISTER_COMPONENT(GridLayout);

namespace {

Ref<Rect> laid_out_rect(const Object& child) {
    const Ref<Rect> rect = child.active_self() ? child.get<Rect>() : nullptr;
    return rect && !rect->floating() ? rect : nullptr;
}

Vec2 largest(std::span<const Vec2> sizes) {
    Vec2 result(0);
    for (const Vec2& size : sizes) result = glm::max(result, size);
    return result;
}

/// The place of something within a cell that hangs from `top_left`.
Area within_cell(Vec2 top_left, Vec2 cell, Vec2 size, Vec2 align) {
    // A 40 by 50 member in a 100 by 50 cell at 0, 0 with a horizontal align of 0.5 starts at 30,
    // -50.
    const Vec2 min = top_left - Vec2(0, cell.y) + (cell - size) * align;
    return {min, min + size};
}

}  // namespace

void Layout::describe(Fields& fields) {
    fields("spacing", spacing_);
    fields("padding", padding_);
    fields("align", align_);
    fields("fit_width", fit_width_);
    fields("fit_height", fit_height_);
}

void Layout::on_enable() {
    stage::layouts().add(this);
}

void Layout::on_disable() {
    stage::layouts().remove(this);
}

bool Layout::is_current() {
    auto member = members_.begin();
    for (const auto& child : object().child_list()) {
        if (!child->active_self()) continue;
        if (member != members_.end() && member->rect && &member->rect->object() == child.get()) {
            if (member->rect->extent() != member->size) return false;
            ++member;
        } else if (laid_out_rect(*child)) {
            // A laid-out child that is not the next remembered member is new or has changed its
            // place.
            return false;
        }
    }
    // Members left over have gone or been switched off.
    return member == members_.end() && extent_ == rect().extent();
}

bool Layout::arrange() {
    if (is_current()) return false;

    members_.clear();
    std::vector<Vec2> sizes;
    for (const auto& child : object().child_list()) {
        const Ref<Rect> member = laid_out_rect(*child);
        if (member) members_.push_back({member, sizes.emplace_back(member->extent())});
    }

    Vec2 extent = rect().extent();
    const std::vector<Area> places = pack(sizes, extent - 2.0f * padding_);
    Vec2 block(0);
    // Members of 100 by 50 and 60 by 30 in a row with spacing 10 make a block of 170 by 50; with
    // no members it stays 0, and fitting leaves just the padding.
    for (const Area& place : places) block = glm::max(block, Vec2(place.max.x, -place.min.y));
    if (fit_width_) extent.x = block.x + 2 * padding_.x;
    if (fit_height_) extent.y = block.y + 2 * padding_.y;
    if (fit_width_ || fit_height_) rect().set_extent(extent);
    // Read back after fitting, so that its own resizing does not count as a change next time.
    extent_ = rect().extent();

    const Area room = rect().area().grown(-padding_);
    // room.min is the lower left corner, so the block's height is added to reach its top.
    const Vec2 top_left = room.min + (room.size() - block) * align_ + Vec2(0, block.y);
    for (std::size_t i = 0; i < places.size(); ++i) {
        Rect& member = *members_[i].rect;
        const Vec2 anchor = rect().area().at(glm::mix(member.anchor_min(), member.anchor_max(), member.pivot()));
        // The position is relative to the anchor point, so that is taken off the place where the
        // pivot should land.
        member.set_anchored_position(top_left + places[i].at(member.pivot()) - anchor);
    }
    return true;
}

std::vector<Area> RowLayout::pack(std::span<const Vec2> sizes, Vec2) const {
    const float height = largest(sizes).y;
    std::vector<Area> places;
    float x = 0;
    for (const Vec2& size : sizes) {
        // The cell is as wide as the member, so align_ matters only for the height here.
        places.push_back(within_cell({x, 0}, {size.x, height}, size, align_));
        x += size.x + spacing_.x;
    }
    return places;
}

std::vector<Area> ColumnLayout::pack(std::span<const Vec2> sizes, Vec2) const {
    const float width = largest(sizes).x;
    std::vector<Area> places;
    float y = 0;
    for (const Vec2& size : sizes) {
        places.push_back(within_cell({0, y}, {width, size.y}, size, align_));
        y -= size.y + spacing_.y;
    }
    return places;
}

void GridLayout::describe(Fields& fields) {
    Layout::describe(fields);
    fields("columns", columns_);
}

std::vector<Area> GridLayout::pack(std::span<const Vec2> sizes, Vec2 room) const {
    const Vec2 cell = largest(sizes);
    const Vec2 pitch = cell + spacing_;
    // The last column needs no spacing after it, so one is added to the room: 320 with cells of
    // 100 and spacing 10 gives 330 / 110, three columns.
    const int columns = columns_ > 0 ? columns_ : std::max(1, floor_to_int((room.x + spacing_.x) / pitch.x));
    std::vector<Area> places;
    for (int i = 0; i < std::ssize(sizes); ++i) {
        // With three columns, index 4 lands in column 1, one pitch down.
        places.push_back(within_cell(pitch * Vec2(i % columns, -(i / columns)), cell, sizes[i], align_));
    }
    return places;
}

}  // namespace engine
