/// Triangles in memory: what models are baked to and what mesh renderers show.
#pragma once

#include "engine/base/math.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

class Value;

/// The front of a triangle (a, b, c) is the side that cross(b - a, c - a) points to.
/// Whoever edits the arrays calls `changed()` afterwards.
struct Mesh {
    std::vector<Vec3> positions;
    std::vector<Vec3>
        normals;  ///< One per position; none means flat faces. A zero normal makes its vertex glow, unlit.
    std::vector<Color> colors;  ///< One per position; none means white.
    std::vector<Vec2> uvs;      ///< One per position, or none. (0, 0) is a picture's top left corner.
    std::vector<std::uint32_t> indices;
    /// Where in `indices` each section after the first begins. Section n is drawn with a renderer's material n.
    std::vector<std::uint32_t> section_starts;

    Bounds bounds;
    std::uint64_t revision = 0;  ///< Unique to this state of this mesh.

    /// For the resource store: a model by its path, or described in place. Use `assets::load<Mesh>` to share one.
    static std::shared_ptr<const Mesh> load(std::string_view path);
    static Mesh from_value(const Value& description);

    /// Checks the arrays (throws if they disagree), updates `bounds` and has the mesh drawn anew.
    void changed();
    /// Gives each vertex the mean normal of the triangles that share it, and calls `changed()`.
    void recompute_normals();
    /// Adds another mesh's triangles to the last section. Mirroring transforms keep the fronts outward.
    void append(const Mesh& other, const Mat4& transform = Mat4(1));

    std::size_t triangle_count() const { return indices.size() / 3; }
    std::size_t section_count() const { return section_starts.size() + 1; }
    std::span<const std::uint32_t> section(std::size_t number) const;
};

struct PlacedMesh {
    const Mesh* mesh;
    Mat4 transform;
};

/// One mesh out of many: a single section, or else one for each piece.
std::shared_ptr<Mesh> combine_meshes(std::span<const PlacedMesh> pieces, bool single_section = true);

/// A white cube of side 1 around the origin.
std::shared_ptr<Mesh> cube_mesh();
/// A white square of side 1 in the xy plane that faces -z, with uvs.
std::shared_ptr<Mesh> quad_mesh();

}  // namespace engine
