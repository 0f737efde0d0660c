/*
 * Paints a picture, or a plain colour, as quads. paint gets the area from drawn_area, sets up the
 * brush, and leaves a radial fill below 1 to paint_sector and everything else to paint_slices.
 * Both give corners as a position and a share of the picture counted from the bottom, which vertex
 * turns over.
 */
#include "engine/canvas/image.h"

#include "engine/assets/fields.h"
#include "engine/canvas/brush.h"
#include "engine/render/texture.h"

namespace engine {

REGISTER_COMPONENT(Image);

namespace {

/// Pictures count their rows from the top.
PaintVertex vertex(Vec2 position, Vec2 share, Color color) {
    return {Vec3(position, 0), {share.x, 1 - share.y}, color};
}

}  // namespace

void Image::describe(Fields& fields) {
    Graphic::describe(fields);
    std::optional<float> detail;  // For an SVG that is shown larger than the size that it states.
    fields("detail", detail);
    const Value* path = detail ? fields.take("picture") : nullptr;
    if (path) {
        picture_ = Texture::load(path->text(), *detail);
    } else {
        fields("picture", picture_);
    }
    fields("slice", slice_);
    fields("slice_scale", slice_scale_);
    fields("keep_aspect", keep_aspect_);
    fields("additive", additive_);
    fields("fill_mode", fill_mode_);
    fields("fill_reversed", fill_reversed_);
    fields("fill", fill_);
}

void Image::load_picture(std::string_view path) {
    picture_ = assets::load<Texture>(path);
}

void Image::fit_to_picture() {
    if (picture_) rect().set_extent(picture_->size());
}

Area Image::drawn_area() const {
    const Area area = rect().area();
    if (!keep_aspect_ || !picture_) return area;
    const Vec2 own = picture_->size();
    // The smaller ratio lets the whole picture fit: 200 by 100 in a square of 100 gives 0.5, so it
    // is drawn 100 by 50 in the middle.
    const Vec2 half = own * std::min(area.size().x / own.x, area.size().y / own.y) * 0.5f;
    return {area.center() - half, area.center() + half};
}

void Image::paint(Brush& brush) {
    const Area area = drawn_area();
    if (area.empty() || fill_ <= 0) return;
    brush.paint.texture = picture_.get();
    brush.paint.additive = additive_;
    if (fill_mode_ == Fill::radial && fill_ < 1) {
        paint_sector(brush, area);
    } else {
        paint_slices(brush, area);
    }
}

void Image::paint_slices(Brush& brush, const Area& area) const {
    const Vec2 pixels = picture_ ? Vec2(picture_->size()) : Vec2(1);
    const Vec2 low(slice_.x, slice_.y), high(slice_.z, slice_.w);
    // In a rectangle too small for its borders, they shrink alike on both axes, so that round corners stay round.
    const Vec2 room = area.size() / glm::max(low + high, 1e-6f);
    // Borders of 20 and 20 in a width of 30 leave a scale of at most 0.75, so they take 15 each.
    // Without borders the tiny divisor makes room huge and slice_scale_ decides.
    const float scale = std::min({slice_scale_, room.x, room.y});
    const Vec2 cuts[] = {area.min, area.min + low * scale, area.max - high * scale, area.max};
    const Vec2 shares[] = {Vec2(0), low / pixels, 1.0f - high / pixels, Vec2(1)};

    // The fill cuts one side of the shown area: 0.25 of a width of 200 keeps the first 50 units,
    // or the last 50 when reversed.
    Area shown = area;
    const int axis = fill_mode_ == Fill::vertical;
    (fill_reversed_ ? shown.min : shown.max)[axis] = area.at(Vec2(fill_reversed_ ? 1 - fill_ : fill_))[axis];

    std::array<PaintVertex, 9 * 4> corners;
    std::size_t count = 0;
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Area cell{{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}};
            const Area source{{shares[x].x, shares[y].y}, {shares[x + 1].x, shares[y + 1].y}};
            const Area part = cell.overlap(shown);
            // Skipping empty parts also keeps the division by the cell's size below away from
            // zero.
            if (part.empty()) continue;
            for (const Vec2& point : {part.min, Vec2(part.min.x, part.max.y), part.max, Vec2(part.max.x, part.min.y)}) {
                // The share is measured within the uncut cell, so a partial fill crops the picture
                // instead of squeezing it.
                corners[count++] = vertex(point, source.at((point - cell.min) / cell.size()), color());
            }
        }
    }
    brush.quads({corners.data(), count});
}

void Image::paint_sector(Brush& brush, const Area& area) const {
    const auto at_share = [&](Vec2 share) { return vertex(area.at(share), share, color()); };
    const auto on_edge = [&](float turns) {
        // Capping at fill_ ends the last quad early: at 0.3 the second quad has its edge points at
        // 0.25, 0.3 and 0.3 turns.
        const float angle = 2 * pi * std::min(turns, fill_) * (fill_reversed_ ? -1 : 1);
        const Vec2 direction(std::sin(angle), std::cos(angle));
        // Dividing by the longer component pushes the point from a circle out to the border: an
        // eighth of a turn gives 1, 1, the top right corner.
        return at_share(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    // One quad to a quarter: the centre, the middle of a side, a corner, the middle of the next side.
    for (float turns = 0; turns < fill_; turns += 0.25f) {
        PaintVertex corners[] = {at_share(Vec2(0.5f)), on_edge(turns), on_edge(turns + 0.125f), on_edge(turns + 0.25f)};
        brush.quads(corners);
    }
}

}  // namespace engine
