/*
 * Turns a mesh into lists of lit triangles in world space and picks out those that a view can see.
 * `refresh` compares its inputs with those of the last bake and, if anything differs, stores them
 * and has `bake_section` rebuild every section from the stored values. Each face ends up either in
 * `ground`, where shadows fall, or in `standing`. The waterline is cut from these faces on request
 * and thrown away by the next bake. `FaceCuller` reads the finished faces and copies the corners
 * of the visible ones into a vertex list.
 */
#include "engine/render/passes/baked_mesh.h"

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/view.h"

#include <glm/gtc/matrix_access.hpp>

#include <algorithm>

namespace engine {
namespace {

constexpr float ground_clearance = 0.12f;   // World units: anything lower counts as ground.
constexpr float least_ground_slope = 0.3f;  // The y of a ground face's unit normal.

/// The queue only orders surfaces, so a change of it needs no new bake.
bool looks_alike(Material& baked, const Material& current) {
    // Taking over the queue hides it from the comparison and also keeps the stored material up to
    // date when no bake follows.
    baked.queue = current.queue;
    return baked == current;
}

// The result is premultiplied. With a base of 0.5, light of 0.8 and glow of 0.2 a channel comes to
// 0.6, and to 0.3 at half opacity. Additive surfaces write alpha 0, which in premultiplied form
// covers nothing behind them. An opaque material ignores the alpha of the vertex colours.
std::uint32_t shade(Color own, Vec3 normal, const Material& material, const Lighting& lighting) {
    const Color color = own * material.color;
    const Vec3 light = material.unlit ? Vec3(1) : lighting.on(normal);
    const bool opaque = material.blending == Blending::opaque && material.color.a >= 1;
    const float opacity = opaque ? 1 : color.a;
    const auto channel = [&](float base, float lit, float glow) { return std::min(base * lit + glow, 1.0f) * opacity; };
    return gl::pack_color(channel(color.r, light.r, material.glow.r), channel(color.g, light.g, material.glow.g),
                          channel(color.b, light.b, material.glow.b),
                          material.blending == Blending::additive ? 0 : opacity);
}

Vec3 unit_or_zero(Vec3 vector) {
    const float square = dot(vector, vector);
    return square > 0 ? vector / std::sqrt(square) : Vec3(0);
}

}  // namespace

void BakedMesh::refresh(const Mesh& mesh, const Mat4& transform, std::span<const Material* const> materials,
                        const Lighting& lighting, ShadowRole role) {
    static const Material plain;
    const auto material = [&](std::size_t section) -> const Material& {
        const Material* found = materials.empty() ? nullptr : materials[std::min(section, materials.size() - 1)];
        return found ? *found : plain;
    };
    // The section count is compared before the loop below, which relies on it when it pairs stored
    // sections with current materials.
    bool same = revision_ == mesh.revision && transform_ == transform && lighting_ == lighting && role_ == role &&
                sections_.size() == mesh.section_count();
    for (std::size_t i = 0; same && i < sections_.size(); ++i) same = looks_alike(sections_[i].material, material(i));
    if (same) return;

    revision_ = mesh.revision;
    transform_ = transform;
    lighting_ = lighting;
    role_ = role;
    // It was cut from the old faces, so it must go with them.
    waterline_.reset();
    sections_.resize(mesh.section_count());
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        // `bake_section` reads the material from the section, and the transform, light and role
        // from the members, so all of them are stored first.
        sections_[i].material = material(i);
        bake_section(sections_[i], mesh, mesh.section(i));
    }
}

void BakedMesh::bake_section(Section& section, const Mesh& mesh, std::span<const std::uint32_t> indices) const {
    section.standing.clear();
    section.ground.clear();
    if (indices.empty()) return;
    section.standing.reserve(indices.size() / 3);

    const Material& material = section.material;
    const glm::mat3 turn(transform_);
    const Vec3 shift(transform_[3]);
    // A mirroring transform reverses the winding of the triangles; this sign turns their normals
    // outward again.
    const float side = glm::determinant(turn) < 0 ? -1.0f : 1.0f;
    // The cofactor matrix keeps normals at right angles to their surface under uneven scaling, and
    // needs no division, so a flattened axis does no harm. Doubling x turns the normal (1, 1, 0)
    // into (1, 2, 0). The length is put right later.
    const glm::mat3 turn_normal =
        glm::mat3(cross(turn[1], turn[2]), cross(turn[2], turn[0]), cross(turn[0], turn[1])) * side;
    const auto own_color = [&](std::size_t index) { return mesh.colors.empty() ? Color{} : mesh.colors[index]; };

    // Shared by all bakes and never shrunk, so entries outside the range filled below are left
    // over from earlier ones.
    static std::vector<gl::Vertex> placed;
    if (placed.size() < mesh.positions.size()) placed.resize(mesh.positions.size());
    // Just the span of vertices that this section refers to is placed. Finding it needs at least
    // one index, which the early return ensures.
    const auto [first, last] = std::ranges::minmax(indices);
    for (std::size_t i = first; i <= last; ++i) {
        const Vec3 position = turn * mesh.positions[i] + shift;
        const Vec2 uv = (mesh.uvs.empty() ? Vec2(0) : mesh.uvs[i]) * material.texture_scale + material.texture_offset;
        std::uint32_t color = 0;
        if (!mesh.normals.empty()) {
            // The corners of a flat face follow one another, and are mostly alike.
            const bool repeat = i > first && mesh.normals[i] == mesh.normals[i - 1] && own_color(i) == own_color(i - 1);
            // `repeat` excludes the first vertex, whose predecessor may be a leftover of another
            // bake.
            color = repeat ? placed[i - 1].color
                           : shade(own_color(i), unit_or_zero(turn_normal * mesh.normals[i]), material, lighting_);
        }
        placed[i] = {position.x, position.y, position.z, color, uv.x, uv.y};
    }

    const bool takes_part = role_ != ShadowRole::none && !section.blended();
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const gl::Vertex &a = placed[indices[i]], &b = placed[indices[i + 1]], &c = placed[indices[i + 2]];
        const Vec3 normal = cross(b.position() - a.position(), c.position() - a.position()) * side;
        const float square = dot(normal, normal);
        // Written this way round so that it drops NaN as well as triangles without area.
        if (!(square > 0)) continue;

        // The highest corner decides: with the ground at 0, a face that tops out at 0.1 is low,
        // and one that reaches 0.5 is not.
        const bool low =
            role_ == ShadowRole::floor || std::max({a.y, b.y, c.y}) < lighting_.ground_level + ground_clearance;
        // Compared in squares to avoid a root, so the sign of y has to be tested separately. A
        // normal of (3, 1, 0) passes, as 1 > 10 * 0.09; (4, 1, 0) does not, as 1 < 17 * 0.09. Low
        // faces that fail count as standing.
        const bool level = normal.y > 0 && normal.y * normal.y > square * least_ground_slope * least_ground_slope;
        // `direction` runs away from the light, so a negative product means that the face looks
        // toward it.
        const bool casts = takes_part && !low && (material.two_sided || dot(normal, lighting_.direction) < 0);
        Face face{{a, b, c}, {normal.x, normal.y, normal.z}, casts};
        // Without normals in the mesh, the colours left at 0 above are filled in here, giving each
        // face one flat shade of light.
        if (mesh.normals.empty())
            for (std::size_t corner = 0; corner < 3; ++corner)
                face.corners[corner].color =
                    shade(own_color(indices[i + corner]), unit_or_zero(normal), material, lighting_);
        (takes_part && low && level ? section.ground : section.standing).push_back(face);
    }
}

// One level is remembered, and a request for another cuts anew, which ends the life of the earlier
// result. A mesh that does not touch the sea is remembered too, as an empty line.
const Waterline& BakedMesh::waterline(float sea_level) {
    if (waterline_ && waterline_->level() == sea_level) return *waterline_;
    std::vector<Waterline::Segment> segments;
    for (const Section& section : sections_) {
        if (section.blended()) continue;
        for (const auto* faces : {&section.standing, &section.ground})
            for (const Face& face : *faces)
                if (const auto cut = Waterline::cut(face.corners, sea_level)) segments.push_back(*cut);
    }
    return waterline_.emplace(segments, sea_level);
}

// With w = 1 the eye is a point, and with w = 0 a direction. `append_visible` scales the corner by
// w, so one formula serves both kinds of view.
FaceCuller::FaceCuller(const View& view)
    : eye_(view.lens.orthographic ? Vec4(-view.forward(), 0) : Vec4(view.position, 1)) {
    const Mat4 to_clip = view.world_to_clip();
    to_x_ = glm::row(to_clip, 0);
    to_y_ = glm::row(to_clip, 1);
    to_w_ = glm::row(to_clip, 3);
}

// Each bit stands for one side of the picture and survives only if all three corners lie beyond
// that side. Corners beyond different sides leave no bit, so the face is kept, as it may cross the
// picture. Comparing with w avoids a division and also handles points behind the eye.
bool FaceCuller::outside(const BakedMesh::Face& face) const {
    unsigned beyond = ~0u;
    for (const gl::Vertex& corner : face.corners) {
        const Vec4 point(corner.position(), 1);
        const float x = dot(to_x_, point), y = dot(to_y_, point), w = dot(to_w_, point);
        beyond &= (x < -w) | (x > w) << 1 | (y < -w) << 2 | (y > w) << 3;
        if (!beyond) return false;
    }
    return true;
}

void FaceCuller::append_visible(std::span<const BakedMesh::Face> faces, bool two_sided, bool at_edge,
                                std::vector<gl::Vertex>& to) const {
    for (const BakedMesh::Face& face : faces) {
        const Vec3 to_eye = Vec3(eye_) - face.corners[0].position() * eye_.w;
        // Only the sign matters, so the normal's length does not, and any corner would do. Faces
        // seen exactly edge-on are dropped as well.
        if (!two_sided && dot(Vec3(face.normal[0], face.normal[1], face.normal[2]), to_eye) <= 0) continue;
        if (at_edge && outside(face)) continue;
        for (const gl::Vertex& corner : face.corners) to.push_back(corner);
    }
}

}  // namespace engine
