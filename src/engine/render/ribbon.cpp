/*
 * Turns a row of knots into a level or camera-facing band of triangles. Ribbon's paint() and
 * world_bounds() ask the virtual knots() afresh and blend width and colour by a knot's share.
 * Polyline derives its knots from listed points, Trail from timed marks. A system in the effects
 * phase steps the enabled trails, which drops old marks and adds new ones.
 */
#include "engine/render/ribbon.h"

#include "engine/assets/fields.h"
#include "engine/render/painter.h"
#include "engine/render/texture.h"
#include "engine/scene/frame.h"
#include "engine/scene/roster.h"

#include <algorithm>

namespace engine {
namespace {

Roster<Trail> running_trails;

const System trails(Phase::effects, [] { running_trails.each([](Trail& trail) { trail.step(); }); });

}  // namespace

REGISTER_COMPONENT(Polyline);
REGISTER_COMPONENT(Trail);

void Ribbon::describe(Fields& fields) {
    Renderer::describe(fields);
    // The short forms set both ends and are read first, so that the separate start and end fields
    // can still override either.
    if (fields.has("width")) {
        fields("width", start_width);
        end_width = start_width;
    }
    if (fields.has("color")) {
        fields("color", start_color);
        // The end keeps its own opacity as a factor: a Trail, whose end alpha starts at 0, still
        // fades out under a plain colour.
        end_color = start_color.with_alpha(start_color.a * end_color.a);
    }
    fields("start_width", start_width);
    fields("end_width", end_width);
    fields("start_color", start_color);
    fields("end_color", end_color);
    fields("picture", picture);
    fields("additive", additive);
    fields("flat", flat);
}

Bounds Ribbon::world_bounds() {
    const std::vector<Knot> row = knots();
    Bounds bounds = Bounds::around(row.empty() ? object().position() : row[0].position, Vec3(0));
    for (const Knot& knot : row) bounds.include(knot.position);
    // The size grows by the greater width, half of it on either side, as paint() offsets the
    // edges.
    return Bounds::around(bounds.center(), bounds.size() + std::max(start_width, end_width));
}

void Ribbon::paint(Painter& painter) {
    const std::vector<Knot> row = knots();
    if (row.size() < 2) return;
    std::vector<PaintVertex> vertices;
    std::vector<std::uint32_t> indices;
    for (std::uint32_t i = 0; i < row.size(); ++i) {
        const auto& [position, share] = row[i];
        // The direction runs from the previous knot to the next, which smooths bends; the first
        // and last knots stand in for their missing neighbour.
        const Vec3 along = row[std::min<std::size_t>(i + 1, row.size() - 1)].position - row[i > 0 ? i - 1 : 0].position;
        const Vec3 normal = flat ? axis::up : painter.eye() - position;
        const Vec3 side = unit(cross(along, normal)) * blend(start_width, end_width, share) * 0.5f;
        const Color color = blend(start_color, end_color, share);
        vertices.push_back({position - side, {share, 0}, color});
        vertices.push_back({position + side, {share, 1}, color});
        // With i = 1 the corners are 0 and 1 of knot 0 and 2 and 3 of knot 1, in triangles 0 1 2
        // and 2 1 3.
        if (i > 0)
            for (const std::uint32_t corner : {0, 1, 2, 2, 1, 3}) indices.push_back(2 * (i - 1) + corner);
    }
    painter.triangles({.texture = picture.get(), .additive = additive}, vertices, indices);
}

void Polyline::describe(Fields& fields) {
    Ribbon::describe(fields);
    fields("points", points);
    fields("in_object", in_object);
}

std::vector<Ribbon::Knot> Polyline::knots() const {
    std::vector<Knot> row;
    // At least 1, so that a lone point gets share 0 without a division by zero; three points get
    // 0, 0.5 and 1, whatever their distances.
    const float last = std::max(static_cast<float>(points.size()) - 1, 1.0f);
    for (const Vec3& point : points)
        row.push_back({in_object ? object().to_world(point) : point, static_cast<float>(row.size()) / last});
    return row;
}

Trail::Trail() {
    end_width = 0;
    end_color.a = 0;
}

void Trail::describe(Fields& fields) {
    Ribbon::describe(fields);
    fields("seconds", seconds);
    fields("spacing", spacing);
    fields("emitting", emitting);
}

void Trail::step() {
    // One point past its time stays, so that the tail shortens smoothly.
    while (marks_.size() > 1 && game_time() - marks_[marks_.size() - 2].time > seconds) marks_.pop_back();
    if (marks_.size() == 1 && game_time() - marks_[0].time > seconds) marks_.clear();
    const Vec3 position = object().position();
    if (emitting && (marks_.empty() || distance(marks_[0].position, position) >= spacing))
        marks_.push_front({position, game_time()});
}

std::vector<Ribbon::Knot> Trail::knots() const {
    std::vector<Knot> row;
    if (marks_.empty() || seconds <= 0) return row;
    // Joins the band to the object, which may have moved on since the newest mark.
    if (emitting && marks_[0].position != object().position()) row.push_back({object().position(), 0});
    for (const Mark& mark : marks_) {
        const float share = static_cast<float>(game_time() - mark.time) / seconds;
        if (share <= 1) {
            row.push_back({mark.position, share});
        } else if (!row.empty()) {
            // Cuts the band where the age reaches `seconds`: between shares 0.9 and 1.1 the factor
            // is 0.1 / 0.2, so it ends halfway to the expired mark.
            const Knot last = row.back();
            row.push_back({blend(last.position, mark.position, (1 - last.share) / (share - last.share)), 1});
            break;
        }
    }
    return row;
}

void Trail::on_enable() {
    Ribbon::on_enable();
    clear();
    running_trails.add(this);
}

void Trail::on_disable() {
    Ribbon::on_disable();
    running_trails.remove(this);
}

}  // namespace engine
