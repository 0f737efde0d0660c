/*
 * Gathers blended triangles into batches of one style each and draws them in an order that looks
 * the same as painting them one by one. After `begin` has set the view and light, `paint` runs a
 * renderer, whose triangles, quads and meshes are all brought to world space in the scratch list
 * `piece_`. `add_piece` then clips and fades the piece, measures its place in the picture and
 * copies it into the batch that `batch_for` chooses. `flush` draws the batches and empties the
 * list. An `embed_` callback marks painting on the screen, where depth is ignored for such
 * triangles.
 */
#include "engine/render/passes/batch_painter.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/guard.h"

#include <glm/gtc/packing.hpp>

#include <algorithm>
#include <utility>

namespace engine {
namespace {

const ClipRect whole_picture{Vec2(-1), Vec2(1)};

// Strict comparisons: areas that merely share an edge do not overlap, so neighbours side by side
// can still change places.
bool overlap(const ClipRect& a, const ClipRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

ClipRect joined(const ClipRect& a, const ClipRect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

// The weights add up to 1, so white stays white, while pure red becomes a grey of 0.3.
Color greyed(Color color) {
    const float brightness = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    return {brightness, brightness, brightness, color.a};
}

gl::Vertex between(const gl::Vertex& a, const gl::Vertex& b, float t) {
    const Vec3 position = glm::mix(a.position(), b.position(), t);
    const Vec4 color = glm::mix(glm::unpackUnorm4x8(a.color), glm::unpackUnorm4x8(b.color), t);
    return {position.x, position.y, position.z, glm::packUnorm4x8(color), glm::mix(a.u, b.u, t), glm::mix(a.v, b.v, t)};
}

/// Cuts away the parts of the triangles where `inside` is negative.
template <class Inside>
void cut(std::vector<gl::Vertex>& triangles, Inside inside) {
    // Leaves the list untouched in the common case that nothing is cut. `inside` has to be linear
    // in the position, or the crossing points found below would be off.
    if (std::ranges::all_of(triangles, [&](const gl::Vertex& vertex) { return inside(vertex) >= 0; })) return;
    static std::vector<gl::Vertex> kept;
    kept.clear();
    for (std::size_t first = 0; first < triangles.size(); first += 3) {
        // One straight cut leaves a triangle with at most four corners.
        gl::Vertex outline[4];
        int count = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            const gl::Vertex &a = triangles[first + i], &b = triangles[first + (i + 1) % 3];
            const float from = inside(a), to = inside(b);
            if (from >= 0) outline[count++] = a;
            // The signs differ here, so the divisor cannot be 0. From 1 to -3 the crossing lies at
            // t = 0.25.
            if ((from >= 0) != (to >= 0)) outline[count++] = between(a, b, from / (from - to));
        }
        // A fan from the first corner: three corners give one triangle, four give two, and none
        // give nothing.
        for (int i = 2; i < count; ++i) kept.insert(kept.end(), {outline[0], outline[i - 1], outline[i]});
    }
    triangles.swap(kept);
}

void clip_to(std::vector<gl::Vertex>& triangles, const ClipRect& rect) {
    cut(triangles, [&](const gl::Vertex& vertex) { return vertex.x - rect.min.x; });
    cut(triangles, [&](const gl::Vertex& vertex) { return rect.max.x - vertex.x; });
    cut(triangles, [&](const gl::Vertex& vertex) { return vertex.y - rect.min.y; });
    cut(triangles, [&](const gl::Vertex& vertex) { return rect.max.y - vertex.y; });
}

}  // namespace

// The batches keep their memory from the last round; resetting `used_` is what empties them.
void BatchPainter::begin(const View& view, const Lighting& lighting, Embed embed) {
    view_ = view;
    world_to_clip_ = view.world_to_clip();
    lighting_ = lighting;
    culler_.emplace(view);
    embed_ = std::move(embed);
    used_ = 0;
}

void BatchPainter::paint(Renderer& renderer, const Frame& frame) {
    // The outer frame is put aside and restored at the end, so painting one renderer inside
    // another leaves the clip and opacity of the first intact.
    const Frame outer = std::exchange(frame_, frame);
    guarded(&renderer, [&] {
        // Meshes skip their own `paint`: their baked faces are taken directly, so an unchanged
        // mesh is not lit again.
        if (MeshRenderer* mesh = renderer.as_mesh_renderer())
            for (const BakedMesh::Section& part : mesh->baked(lighting_).sections()) section(part);
        else
            renderer.paint(*this);
    });
    frame_ = outer;
}

void BatchPainter::embed(Renderer& renderer, std::optional<ClipRect> clip, float opacity) {
    // Without a callback, as in the world, embedding does nothing.
    if (embed_ && renderer.is_running()) embed_(renderer, {clip, opacity});
}

void BatchPainter::triangles(const Paint& paint, std::span<const PaintVertex> vertices,
                             std::span<const std::uint32_t> indices) {
    packed_.clear();
    // Only a picture's own colours have to be greyed pixel by pixel.
    const bool has_picture = paint.texture && paint.sharpness <= 0;
    for (const auto& [position, uv, given] : vertices) {
        const Color color = paint.grey && !has_picture ? greyed(given) : given;
        packed_.push_back(
            {position.x, position.y, position.z,
             gl::pack_color(color.r * color.a, color.g * color.a, color.b * color.a, paint.additive ? 0 : color.a),
             uv.x, uv.y});
    }
    piece_.clear();
    // An incomplete triangle at the end is ignored, and `at` throws for an index beyond the
    // vertices.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const gl::Vertex &a = packed_.at(indices[i]), &b = packed_.at(indices[i + 1]), &c = packed_.at(indices[i + 2]);
        // Colours are already premultiplied, so three zeros mean a triangle that would change no
        // pixel.
        if (a.color | b.color | c.color) piece_.insert(piece_.end(), {a, b, c});
    }
    // This clip is in the coordinates of the vertices and has to come before the transform; the
    // frame's clip follows in `add_piece`, after it.
    if (paint.clip) clip_to(piece_, *paint.clip);
    for (gl::Vertex& vertex : piece_) {
        const Vec4 placed = paint.transform * Vec4(vertex.position(), 1);
        vertex.x = placed.x;
        vertex.y = placed.y;
        vertex.z = placed.z;
    }
    // Settings without effect are brought to one value, such as `edge` at sharpness 0, because
    // pieces share a batch only if their styles are equal.
    add_piece({.texture = paint.texture,
               .repeats = paint.texture && paint.texture->repeats,
               .blended = true,
               .grey = paint.grey && has_picture,
               .depth = embed_ || paint.on_top ? gl::Depth::ignore : gl::Depth::test,
               .sharpness = paint.sharpness,
               .edge = paint.sharpness > 0 ? paint.edge : 0});
}

void BatchPainter::quads(const Paint& paint, std::span<const PaintVertex> corners) {
    // Four corners become six indices, and corners left over are ignored. The index list grows as
    // needed and is reused: the second quad reads 4, 5, 6, 4, 6, 7.
    const std::size_t count = corners.size() / 4 * 6;
    while (quad_indices_.size() < count) {
        const auto first = static_cast<std::uint32_t>(quad_indices_.size() / 6 * 4);
        for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) quad_indices_.push_back(first + corner);
    }
    triangles(paint, corners, std::span(quad_indices_).first(count));
}

void BatchPainter::mesh(const Mesh& mesh, const Mat4& transform, const Material& material) {
    const Material* const materials[] = {&material};
    // One baked mesh serves all loose ones in turn, which works because `section` copies the
    // vertices out before the next call.
    loose_mesh_.refresh(mesh, transform, materials, lighting_, ShadowRole::none);
    for (const BakedMesh::Section& part : loose_mesh_.sections()) section(part);
}

void BatchPainter::section(const BakedMesh::Section& section) {
    const Material& material = section.material;
    piece_.clear();
    // The test against the sides of the picture is left out, since `add_piece` drops a piece that
    // lies wholly outside.
    culler_->append_visible(section.standing, material.two_sided, false, piece_);
    culler_->append_visible(section.ground, material.two_sided, false, piece_);
    const gl::Depth depth = material.on_top     ? gl::Depth::ignore
                            : section.blended() ? gl::Depth::test
                                                : gl::Depth::test_and_write;
    add_piece(
        {.texture = material.texture.get(), .repeats = material.texture != nullptr, .blended = true, .depth = depth});
}

void BatchPainter::add_piece(const gl::Style& style) {
    if (frame_.clip) clip_to(piece_, *frame_.clip);
    if (piece_.empty()) return;
    // Premultiplied colours fade by scaling all four channels alike.
    if (frame_.opacity < 1)
        for (gl::Vertex& vertex : piece_)
            vertex.color = glm::packUnorm4x8(glm::unpackUnorm4x8(vertex.color) * frame_.opacity);

    const ClipRect area = area_of_piece();
    if (!overlap(area, whole_picture)) return;
    Batch& batch = batch_for(style, area);
    batch.vertices.insert(batch.vertices.end(), piece_.begin(), piece_.end());
    batch.areas.push_back(area);
    batch.whole_area = joined(batch.whole_area, area);
}

ClipRect BatchPainter::area_of_piece() const {
    ClipRect area{Vec2(1e9f), Vec2(-1e9f)};
    for (const gl::Vertex& vertex : piece_) {
        const Vec4 point = world_to_clip_ * Vec4(vertex.position(), 1);
        // At or behind the eye the division by w has no meaning, so the piece is taken to cover
        // everything. That costs some batching but keeps the order right.
        if (point.w <= 0) return whole_picture;
        const Vec2 place = Vec2(point) / point.w;
        area = joined(area, {place, place});
    }
    return area;
}

bool BatchPainter::Batch::covers(const ClipRect& area) const {
    // The joint area is a quick test that often spares the walk through the single ones.
    return overlap(whole_area, area) &&
           std::ranges::any_of(areas, [&](const ClipRect& own) { return overlap(own, area); });
}

/// A piece may join an earlier batch as long as it overlaps nothing that it would jump ahead of. Joining the earliest
/// leaves the most room for what will be painted on top of it.
BatchPainter::Batch& BatchPainter::batch_for(const gl::Style& style, const ClipRect& area) {
    Batch* earliest = nullptr;
    // Goes from the newest batch to the oldest and stops at the first one that the piece overlaps.
    // The style is compared before that, as a piece may join the very batch it overlaps and is
    // then painted after its contents. With styles A, B, A, a new A that overlaps just the B joins
    // the third batch; one that overlaps nothing joins the first.
    for (std::size_t i = used_; i-- > 0;) {
        if (batches_[i].style == style) earliest = &batches_[i];
        if (batches_[i].covers(area)) break;
    }
    if (earliest) return *earliest;

    // Slots from earlier rounds are used again, so their vectors keep their capacity.
    if (used_ == batches_.size()) batches_.emplace_back();
    Batch& batch = batches_[used_++];
    batch.style = style;
    batch.vertices.clear();
    batch.areas.clear();
    batch.whole_area = area;
    return batch;
}

void BatchPainter::flush(gl::Device& device) {
    const auto batches = std::span(batches_).first(used_);
    // On the screen, the depth that the world left behind means nothing.
    if (embed_ &&
        std::ranges::any_of(batches, [](const Batch& batch) { return batch.style.depth != gl::Depth::ignore; }))
        device.clear_depth();
    // The order of creation is the painting order that `batch_for` relies on, so the batches must
    // not be sorted.
    for (const Batch& batch : batches) device.draw(batch.style, batch.vertices);
    used_ = 0;
}

}  // namespace engine
