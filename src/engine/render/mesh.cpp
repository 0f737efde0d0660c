/*
 * Builds, checks and joins triangle meshes. The builders here fill the arrays first and end with
 * `changed()`, which validates them and gives the mesh new bounds and a new revision. `append`
 * leaves that last step to its caller, so that many pieces can be joined with a single check.
 */
#include "engine/render/mesh.h"

#include "engine/assets/model.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

std::vector<Vec3> mean_normals(const Mesh& mesh) {
    std::vector<Vec3> normals(mesh.positions.size(), Vec3(0));
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vec3 a = mesh.positions.at(mesh.indices[i]);
        // The cross product is as long as twice the triangle's area, so larger triangles weigh
        // more in the mean.
        const Vec3 face = cross(mesh.positions.at(mesh.indices[i + 1]) - a, mesh.positions.at(mesh.indices[i + 2]) - a);
        for (std::size_t corner = i; corner < i + 3; ++corner) normals[mesh.indices[corner]] += face;
    }
    for (Vec3& normal : normals) {
        const float size = length(normal);
        // A vertex without triangles, or whose faces cancel out, gets up, because a zero normal
        // would mean unlit.
        normal = size > 0 ? normal / size : axis::up;
    }
    return normals;
}

/// Joins two optional vertex arrays; the side that has none is filled with `blank`.
template <class T>
void append_optional(std::vector<T>& to, std::size_t to_count, const std::vector<T>& from, std::size_t from_count,
                     T blank) {
    if (to.empty() && from.empty()) return;
    // Joining 4 uncoloured vertices to 3 coloured ones puts 4 blanks first, then the 3, so each
    // entry stays in line with its position.
    to.resize(to_count, blank);
    to.insert(to.end(), from.begin(), from.end());
    to.resize(to_count + from_count, blank);
}

void add_square(Mesh& mesh, Vec3 center, Vec3 normal, Vec3 up) {
    const Vec3 right = cross(normal, up);
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    for (const Vec2& uv : {Vec2(0, 1), Vec2(0, 0), Vec2(1, 0), Vec2(1, 1)}) {
        mesh.positions.push_back(center + right * (uv.x - 0.5f) + up * (0.5f - uv.y));
        mesh.normals.push_back(normal);
        mesh.uvs.push_back(uv);
    }
    // The corners run bottom left, top left, top right, bottom right as seen from the front, so
    // both triangles face along `normal`.
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + corner);
}

}  // namespace

std::shared_ptr<const Mesh> Mesh::load(std::string_view path) {
    return load_model(path);
}

Mesh Mesh::from_value(const Value& description) {
    return bake_model(description);
}

void Mesh::changed() {
    const auto fits = [this](const auto& array) { return array.empty() || array.size() == positions.size(); };
    if (!fits(normals) || !fits(colors) || !fits(uvs)) throw std::invalid_argument("mesh arrays differ in length");
    if (indices.size() % 3 != 0 || std::ranges::any_of(indices, [this](auto i) { return i >= positions.size(); }))
        throw std::invalid_argument("mesh indices do not make triangles");
    // A start may equal the number of indices, which makes an empty section.
    if (!std::ranges::is_sorted(section_starts) ||
        std::ranges::any_of(section_starts, [this](auto start) { return start % 3 != 0 || start > indices.size(); }))
        throw std::invalid_argument("mesh sections do not begin at triangles");

    bounds = positions.empty() ? Bounds{} : Bounds{positions[0], positions[0]};
    for (const Vec3& position : positions) bounds.include(position);
    // One counter serves all meshes, so two of them never get the same number here; 0 is left for
    // a mesh that has not been through this.
    static std::uint64_t last_revision = 0;
    revision = ++last_revision;
}

void Mesh::recompute_normals() {
    normals = mean_normals(*this);
    changed();
}

void Mesh::append(const Mesh& other, const Mat4& transform) {
    const std::size_t first = positions.size();
    if (!normals.empty() || !other.normals.empty()) {
        // Must come before the new positions are added, as it makes one normal for each position
        // present.
        if (normals.empty()) normals = mean_normals(*this);
        const glm::mat3 m(transform);
        // Cofactors keep normals square to their faces under uneven scaling and need no inverse.
        // Doubling x turns the direction (1, 1, 0) into (1, 2, 0). A mirroring transform would
        // also flip them, which `side` undoes.
        const glm::mat3 cofactors(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
        const float side = glm::determinant(m) < 0 ? -1.0f : 1.0f;
        for (const Vec3& normal : other.normals.empty() ? mean_normals(other) : other.normals) {
            const Vec3 turned = cofactors * normal * side;
            // Zero normals stay zero, since they mark unlit vertices and have no length to divide
            // by.
            normals.push_back(turned == Vec3(0) ? turned : glm::normalize(turned));
        }
    }
    append_optional(colors, first, other.colors, other.positions.size(), Color{});
    append_optional(uvs, first, other.uvs, other.positions.size(), Vec2(0));
    for (const Vec3& position : other.positions) positions.emplace_back(transform * Vec4(position, 1));

    // Mirroring reverses the winding, so corners 0, 1, 2 are then added as 0, 2, 1.
    const bool mirrored = glm::determinant(glm::mat3(transform)) < 0;
    for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3)
        for (const std::size_t corner : {i, i + (mirrored ? 2 : 1), i + (mirrored ? 1 : 2)})
            indices.push_back(static_cast<std::uint32_t>(first + other.indices[corner]));
}

std::span<const std::uint32_t> Mesh::section(std::size_t number) const {
    // With starts 6 and 12 among 18 indices, section 1 covers 6 to 12 and section 2 covers 12 to
    // 18; asking for section 3 makes `at` throw.
    const std::size_t from = number == 0 ? 0 : section_starts.at(number - 1);
    const std::size_t to = number < section_starts.size() ? section_starts[number] : indices.size();
    return std::span(indices).subspan(from, to - from);
}

std::shared_ptr<Mesh> combine_meshes(std::span<const PlacedMesh> pieces, bool single_section) {
    auto mesh = std::make_shared<Mesh>();
    for (const PlacedMesh& piece : pieces) {
        // A piece without a mesh still gets its section, so that section numbers keep matching
        // piece numbers.
        if (!single_section && &piece != pieces.data())
            mesh->section_starts.push_back(static_cast<std::uint32_t>(mesh->indices.size()));
        if (piece.mesh) mesh->append(*piece.mesh, piece.transform);
    }
    mesh->changed();
    return mesh;
}

std::shared_ptr<Mesh> cube_mesh() {
    auto mesh = std::make_shared<Mesh>();
    for (const float side : {-1.0f, 1.0f}) {
        add_square(*mesh, Vec3(side / 2, 0, 0), Vec3(side, 0, 0), Vec3(0, 1, 0));
        // The y faces take z as their up, which must not be parallel to the normal.
        add_square(*mesh, Vec3(0, side / 2, 0), Vec3(0, side, 0), Vec3(0, 0, 1));
        add_square(*mesh, Vec3(0, 0, side / 2), Vec3(0, 0, side), Vec3(0, 1, 0));
    }
    mesh->changed();
    return mesh;
}

std::shared_ptr<Mesh> quad_mesh() {
    auto mesh = std::make_shared<Mesh>();
    add_square(*mesh, Vec3(0), Vec3(0, 0, -1), Vec3(0, 1, 0));
    mesh->changed();
    return mesh;
}

}  // namespace engine
