/// Edits triangle lists edge by edge. Triangle k is the items 3k to 3k + 2 of a list of vertex indices.
#pragma once

#include <cstdint>
#include <vector>

#include "game/core/prelude.h"

namespace game {

struct MeshTools {
    using Index = std::uint32_t;
    using Indices = std::vector<Index>;

    /// The first triangle from the item `startIndex` on that has the edge from a to b, in that direction; or -1.
    static int _LineToTriangle(const Indices& triangles, Index vertexIa, Index vertexIb, std::size_t startIndex = 0);
    /// The triangles from the item `startIndex` on that use any of those vertices.
    static std::vector<int> _VertexToTriangles(const Indices& triangles, const Indices& vertexIndex,
                                               std::size_t startIndex = 0);
    /// Collapses an edge to its middle, which becomes vertex a. Vertex b stays in the list, unused.
    static void _MeltLine(std::vector<Vec3>& vertices, Indices& triangles, Index paIndex, Index pbIndex,
                          std::vector<Vec2>* uv = nullptr, std::vector<Color>* colors = nullptr);
    /// Collapses edges that are too short and splits those that are too long. Throws unless `maxLength` is positive and
    /// at least twice `minLength`. Where the two undo each other for ever, it gives up with a warning.
    static void _ClampLineLength(std::vector<Vec3>& vertices, Indices& triangles, float minLength, float maxLength,
                                 std::vector<Vec2>* uv = nullptr, std::vector<Color>* colors = nullptr);
};

}  // namespace game
