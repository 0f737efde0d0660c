/*
 * Reads a shape description into a list of flat faces and writes those out as a mesh. `build`
 * makes one solid, or calls itself for the shapes of a group and joins what they return, so a
 * group's own steps act on faces its children have already coloured and moved. A solid is painted
 * first; then each level drops its underside, places, recolours and multiplies, in that order. The
 * mesh stage gives each face its own vertices and bakes its brightness into their colours.
 */
#include "engine/assets/model.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/assets/model/shapes.h"
#include "engine/render/mesh.h"

namespace engine {
namespace model {
namespace {

constexpr float default_variation = 0.025f;  ///< Of a face's brightness.
constexpr float top_slope = 0.6f;            ///< A face whose normal rises more than this takes the `top` colour.
constexpr float foot_brightness = 0.86f;     ///< Of a grounded model, where it meets the ground...
constexpr float foot_height = 0.7f;          ///< ...fading out at this height.

/// What a group hands down to the shapes in it.
struct Finish {
    float variation = default_variation;
    bool glows = false;
};

/// A row or ring of the same shape, each turned and moved once more than the last.
struct Copies {
    int count = 1;
    Vec3 move{0}, turn{0};

    void describe(Fields& fields) {
        fields.required("count", count);
        fields("move", move);
        fields("turn", turn);
    }
};

template <class T>
T needed(Fields& fields, std::string_view name) {
    T value{};
    fields.required(name, value);
    return value;
}

template <class T>
T given(Fields& fields, std::string_view name, T value = {}) {
    fields(name, value);
    return value;
}

void check(bool holds, const char* complaint) {
    if (!holds) throw ContentError(complaint);
}

void append(Faces& faces, const Faces& more) {
    faces.insert(faces.end(), more.begin(), more.end());
}

Color brightened(Color color, float factor) {
    return {clamp01(color.r * factor), clamp01(color.g * factor), clamp01(color.b * factor), color.a};
}

Faces read_box(Fields& fields) {
    const auto size = needed<Vec3>(fields, "size");
    check(size.x > 0 && size.y > 0 && size.z > 0, "a box needs a size above zero");
    return box(size, given(fields, "bevel", 0.f), given(fields, "taper", Vec2{1}));
}

Faces read_lathe(Fields& fields) {
    const auto profile = needed<std::vector<Vec2>>(fields, "profile");
    const int sides = given(fields, "sides", 8);
    check(profile.size() >= 2 && sides >= 3, "a lathe needs two points and three sides");
    return lathe(profile, sides, given(fields, "arc", 360.f));
}

Faces read_extrusion(Fields& fields) {
    auto outline = needed<std::vector<Vec2>>(fields, "outline");
    const auto depth = needed<float>(fields, "depth");
    return extrude(std::move(outline), depth, given(fields, "bevel", 0.f));
}

Faces read_ball(Fields& fields) {
    const int detail = given(fields, "detail", 0);
    // Each level has four times the faces of the one below, so 3 already means 20 * 64 = 1280.
    check(detail >= 0 && detail <= 3, "a ball's detail runs from 0 to 3");
    Faces faces = ball(detail);
    transform(faces, compose({}, no_rotation, Vec3{needed<float>(fields, "radius")}));
    return faces;
}

Faces read_polygons(Fields& fields) {
    Faces faces;
    for (auto& corners : needed<std::vector<std::vector<Vec3>>>(fields, "polygons")) {
        check(corners.size() >= 3, "a face needs three corners");
        // Corners are kept as listed, so their order in the description decides which way the face
        // points.
        faces.emplace_back().corners = std::move(corners);
    }
    return faces;
}

Faces read_solid(const std::string& kind, Fields& fields) {
    if (kind == "box") return read_box(fields);
    if (kind == "lathe") return read_lathe(fields);
    if (kind == "extrude") return read_extrusion(fields);
    if (kind == "ball") return read_ball(fields);
    if (kind == "faces") return read_polygons(fields);
    throw ContentError("no such shape");
}

/// Gives each band its colour, the last one serving for all that follow.
void paint(Faces& faces, Fields& fields, Finish finish) {
    const auto named = needed<Value>(fields, "color");
    const auto colors = named.is_text() ? std::vector{read_as<Color>(named)} : read_as<std::vector<Color>>(named);
    check(!colors.empty(), "the list of colours is empty");
    const auto stripe = given<std::optional<Color>>(fields, "stripe");
    for (Face& face : faces) {
        // With two colours, bands 0, 1 and 2 take the first, the second and the second again. A
        // stripe replaces that on odd sides: 1, 3, 5 and 7 of an eight-sided lathe.
        face.color = stripe && face.side % 2 ? *stripe : colors[std::min<size_t>(face.band, colors.size() - 1)];
        face.variation = finish.variation;
        face.glows = finish.glows;
    }
}

// Blends by the height of face centres: the lowest keeps its colour and the highest becomes `tip`.
// With centres from 0.2 to 1.2, one at 0.7 is blended halfway.
void fade_upward(Faces& faces, Color tip) {
    if (faces.empty()) return;
    const auto height = [](const Face& face) { return face.center().y; };
    const auto [lowest, highest] = std::ranges::minmax_element(faces, {}, height);
    const float from = height(*lowest), span = height(*highest) - from;
    if (span <= 0) return;
    for (Face& face : faces) face.color = blend(face.color, tip, (height(face) - from) / span);
}

// The order decides which colour wins: `top` replaces even a faded one, and `tint` multiplies
// whichever is left. Normals are read after `place`, so `top` follows the shape's own turn; a
// slope of 0.6 takes in faces tilted up to about 53 degrees from level.
void recolor(Faces& faces, Fields& fields) {
    if (const auto tip = given<std::optional<Color>>(fields, "tip")) fade_upward(faces, *tip);
    const auto top = given<std::optional<Color>>(fields, "top");
    const auto tint = given<Color>(fields, "tint");
    for (Face& face : faces) face.color = (top && face.normal().y > top_slope ? *top : face.color) * tint;
}

void place(Faces& faces, Fields& fields) {
    const int seed = given(fields, "seed", 0);
    // Jitter comes before the move, so the dents depend on the shape's own coordinates and stay
    // the same wherever it is put.
    if (const float amount = given(fields, "jitter", 0.f); amount != 0) jitter(faces, amount, seed);
    transform(faces, compose(given(fields, "at", Vec3{0}), given(fields, "turn", no_rotation),
                             given(fields, "scale", Vec3{1})));
}

void multiply(Faces& faces, Fields& fields) {
    const auto copies = given<Copies>(fields, "copies");
    check(copies.count >= 1, "copies need a count of at least 1");
    const Faces original = copies.count > 1 ? faces : Faces{};
    for (int i = 1; i < copies.count; ++i) {
        Faces copy = original;
        const auto steps = static_cast<float>(i);
        // Each copy starts from the original, so a move of (2, 0, 0) with a count of 3 adds copies
        // 2 and 4 units away. The faces are already placed, so a turn swings them around the
        // parent's origin.
        transform(copy, compose(copies.move * steps, from_euler(copies.turn * steps), Vec3{1}));
        append(faces, copy);
    }
    // Each letter doubles what is there, copies included: "xz" turns one solid into four.
    // `transform` reverses the corners of a reflection, so it still faces outward.
    for (char axis : given<std::string>(fields, "mirror")) {
        check(axis >= 'x' && axis <= 'z', "mirror takes the letters x, y and z");
        Vec3 flip{1};
        flip[axis - 'x'] = -1;
        Faces copy = faces;
        transform(copy, compose({}, no_rotation, flip));
        append(faces, copy);
    }
}

// Drops faces that look straight down at ground level. It runs before `place`, so the ground is y
// = 0 in the shape's own coordinates.
void remove_underside(Faces& faces) {
    std::erase_if(faces, [](const Face& face) { return face.normal().y < -0.99f && face.center().y < 0.001f; });
}

// `finish` is a copy, so what a group sets reaches the shapes inside it without leaking to its
// siblings.
Faces build(const Value& description, Finish finish) {
    Fields fields(description);
    const auto kind = needed<std::string>(fields, "shape");
    // The kind is read before this so that the handler can name it; nested groups each add theirs.
    try {
        fields("vary", finish.variation);
        fields("glow", finish.glows);
        Faces faces;
        if (kind == "group") {
            for (const Value& shape : needed<std::vector<Value>>(fields, "shapes")) append(faces, build(shape, finish));
        } else {
            faces = read_solid(kind, fields);
            paint(faces, fields, finish);
        }
        if (given(fields, "grounded", false)) remove_underside(faces);
        place(faces, fields);
        recolor(faces, fields);
        multiply(faces, fields);
        fields.finish();
        return faces;
    } catch (const std::exception& failure) {
        throw ContentError(kind, failure);
    }
}

void add_face(Mesh& mesh, const Face& face, bool grounded) {
    const Vec3 normal = face.normal();
    if (normal == Vec3{0}) return;
    // Noise runs from -1 to 1, so the default variation gives 0.975 to 1.025.
    const float brightness = 1 + face.variation * noise(face.center(), 0);
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    for (Vec3 corner : face.corners) {
        // The shade is 0.86 at y = 0, 0.93 at 0.35 and 1 at 0.7.
        const float shade = grounded && !face.glows ? blend(foot_brightness, 1.f, corner.y / foot_height) : 1;
        mesh.positions.push_back(corner);
        // A zero normal marks a glowing face; no other face stores one, since those without area
        // were skipped above.
        mesh.normals.push_back(face.glows ? Vec3{0} : normal);
        mesh.colors.push_back(brightened(face.color, brightness * shade));
    }
    // A fan from the first corner, which needs a convex face: five corners give 0 1 2, 0 2 3 and 0
    // 3 4.
    for (std::uint32_t i = 2; i < face.corners.size(); ++i)
        mesh.indices.insert(mesh.indices.end(), {first, first + i - 1, first + i});
}

}  // namespace
}  // namespace model

Mesh bake_model(const Value& description) {
    const model::Faces faces = model::build(description, {});
    // Taken from the outermost description: a grounded shape deeper inside loses its underside but
    // gets no darker foot.
    const bool grounded = description["grounded"].is_bool() && description["grounded"].flag();
    Mesh mesh;
    for (const model::Face& face : faces) model::add_face(mesh, face, grounded);
    mesh.positions.shrink_to_fit();
    mesh.normals.shrink_to_fit();
    mesh.colors.shrink_to_fit();
    mesh.indices.shrink_to_fit();
    mesh.changed();
    return mesh;
}

std::shared_ptr<Mesh> load_model(std::string_view path) {
    const Value description = assets::description(path);
    try {
        return std::make_shared<Mesh>(bake_model(description));
    } catch (const std::exception& failure) {
        throw ContentError(assets::source_name(path), failure);
    }
}

}  // namespace engine
