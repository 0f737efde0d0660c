/*
 * Edits indexed triangle lists by collapsing and splitting edges, and uses both to bring edge
 * lengths toward a given range. LineClamp walks the triangles by index; at each it first tries to
 * collapse a short edge, then to cut the longest one, and moves on once neither applies. Vertices
 * are added or moved but not removed, so vertex indices stay valid, and the optional uv and colour
 * lists must match them entry for entry.
 */
#include "game/world/meshes/MeshTools.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace game {
namespace {

using Index = MeshTools::Index;
using Indices = MeshTools::Indices;
using Corners = std::array<Index, 3>;

constexpr float sliver_cosine = 0.9f;  // Of a corner so sharp that its triangle is collapsed instead of split.
constexpr float edits_per_cell = 32;   // Far more than a square of the longest allowed edge takes.
constexpr float max_edits_per_triangle = 100'000;

Corners CornersOf(const Indices& triangles, std::size_t triangle) {
    return {triangles.at(3 * triangle), triangles.at(3 * triangle + 1), triangles.at(3 * triangle + 2)};
}

/// The corner at which that edge begins, or -1.
int EdgeOf(const Corners& corners, Index from, Index to) {
    for (int edge = 0; edge < 3; ++edge) {
        if (corners[edge] == from && corners[(edge + 1) % 3] == to) return edge;
    }
    return -1;
}

/// The edits of one `_ClampLineLength`.
struct LineClamp {
    std::vector<Vec3>& vertices;
    Indices& triangles;
    std::vector<Vec2>* uv;
    std::vector<Color>* colors;
    float minLength, maxLength;

    void Run() {
        std::size_t edits_left = EditBudget();
        // After an edit the same index is looked at again, since it may now hold a half or another
        // triangle. Appended halves are reached because the size is read anew each round.
        for (std::size_t triangle = 0; triangle < triangles.size() / 3;) {
            if (!MeltShortEdge(triangle) && !CutLongEdge(triangle)) {
                ++triangle;
            } else if (edits_left-- == 0) {
                return log::warning("The edges of a mesh do not settle between {} and {}", minLength, maxLength);
            }
        }
    }

    std::array<float, 3> Lengths(const Corners& corners) const {
        const Vec3 a = vertices.at(corners[0]), b = vertices.at(corners[1]), c = vertices.at(corners[2]);
        return {distance(a, b), distance(b, c), distance(c, a)};
    }

    std::size_t EditBudget() const {
        std::size_t budget = 0;
        for (std::size_t triangle = 0; triangle < triangles.size() / 3; ++triangle) {
            const float cells_across = std::ranges::max(Lengths(CornersOf(triangles, triangle))) / maxLength + 1;
            // A longest edge of 6 with a maximum of 2 gives 4 cells across and 32 * 16 = 512
            // edits. The cap comes first, so a huge length never reaches the integer conversion.
            budget += to_int(std::min(max_edits_per_triangle, edits_per_cell * cells_across * cells_across));
        }
        return budget;
    }

    bool MeltShortEdge(std::size_t triangle) {
        const Corners corners = CornersOf(triangles, triangle);
        const std::array<float, 3> lengths = Lengths(corners);
        for (int edge = 0; edge < 3; ++edge) {
            if (!(lengths[edge] < minLength)) continue;
            const Index b = corners[edge], c = corners[(edge + 1) % 3];
            // An index used twice gives an edge of length zero with no second vertex to melt; the
            // other edges are still tried.
            if (b != c) {
                MeshTools::_MeltLine(vertices, triangles, b, c, uv, colors);
                return true;
            }
            log::warning("假三角形:{}", triangle);  // "Degenerate triangle".
        }
        return false;
    }

    /// Always the longest: cutting the others first can breed ever thinner triangles along it.
    bool CutLongEdge(std::size_t triangle) {
        const Corners corners = CornersOf(triangles, triangle);
        const std::array<float, 3> lengths = Lengths(corners);
        const int edge = static_cast<int>(std::ranges::max_element(lengths) - lengths.begin());
        const Index b = corners[edge], c = corners[(edge + 1) % 3], p = corners[(edge + 2) % 3];
        // A repeated corner leaves no opposite corner to split toward.
        if (!(lengths[edge] > maxLength) || p == b || p == c) return false;

        // Triangles wound the same way run along a shared edge in opposite directions, hence c to
        // b.
        const int neighbour = MeshTools::_LineToTriangle(triangles, c, b);
        if (neighbour >= 0 && IsSharp(c, b, p)) {
            MeshTools::_MeltLine(vertices, triangles, b, p, uv, colors);
            return true;
        }
        const Index middle = AddMiddle(b, c);
        Split(triangle, edge, middle);
        // The neighbour needs the same middle vertex, or a gap could open along the edge. Its
        // index still holds, as Split only appends.
        if (neighbour >= 0) Split(neighbour, EdgeOf(CornersOf(triangles, neighbour), c, b), middle);
        return true;
    }

    bool IsSharp(Index corner, Index one, Index other) const {
        const Vec3 u = vertices[one] - vertices[corner], v = vertices[other] - vertices[corner];
        return std::abs(dot(u, v)) > sliver_cosine * length(u) * length(v);
    }

    Index AddMiddle(Index b, Index c) {
        vertices.push_back((vertices[b] + vertices[c]) * 0.5f);
        if (uv) uv->push_back((uv->at(b) + uv->at(c)) * 0.5f);
        if (colors) colors->push_back(blend(colors->at(b), colors->at(c), 0.5f));
        return static_cast<Index>(vertices.size() - 1);
    }

    /// The triangle keeps the half at the edge's beginning, and the other half is appended.
    void Split(std::size_t triangle, int edge, Index middle) {
        // Corners (b, c, p) cut at edge 0 with middle m become (b, m, p) here and (m, c, p) at the
        // end, so the winding is kept.
        Corners half = CornersOf(triangles, triangle);
        half[edge] = middle;
        triangles[3 * triangle + (edge + 1) % 3] = middle;
        triangles.insert(triangles.end(), half.begin(), half.end());
    }
};

}  // namespace

int MeshTools::_LineToTriangle(const Indices& triangles, Index vertexIa, Index vertexIb, std::size_t startIndex) {
    for (std::size_t i = startIndex; i + 2 < triangles.size(); i += 3) {
        const Corners corners{triangles[i], triangles[i + 1], triangles[i + 2]};
        if (EdgeOf(corners, vertexIa, vertexIb) >= 0) return static_cast<int>(i / 3);
    }
    return -1;
}

std::vector<int> MeshTools::_VertexToTriangles(const Indices& triangles, const Indices& vertexIndex,
                                               std::size_t startIndex) {
    std::vector<int> found;
    for (std::size_t i = startIndex; i < triangles.size(); ++i) {
        const int triangle = static_cast<int>(i / 3);
        // The items of one triangle are adjacent, so checking the last hit is enough to avoid
        // duplicates, and the result is ascending.
        const bool known = !found.empty() && found.back() == triangle;
        if (!known && std::ranges::count(vertexIndex, triangles[i]) > 0) found.push_back(triangle);
    }
    return found;
}

void MeshTools::_MeltLine(std::vector<Vec3>& vertices, Indices& triangles, Index paIndex, Index pbIndex,
                          std::vector<Vec2>* uv, std::vector<Color>* colors) {
    if (paIndex == pbIndex) return;
    vertices.at(paIndex) = (vertices.at(paIndex) + vertices.at(pbIndex)) * 0.5f;
    if (uv) uv->at(paIndex) = (uv->at(paIndex) + uv->at(pbIndex)) * 0.5f;
    if (colors) colors->at(paIndex) = blend(colors->at(paIndex), colors->at(pbIndex), 0.5f);

    const std::vector<int> touched = _VertexToTriangles(triangles, {pbIndex});
    // Back to front, so that erasing does not shift the triangles still to come. Melting 0 and 1
    // in (0, 1, 2), (1, 3, 2) erases the first, which would be flat, and turns the second into (0,
    // 3, 2).
    for (auto triangle = touched.rbegin(); triangle != touched.rend(); ++triangle) {
        const auto first = triangles.begin() + 3 * *triangle, last = first + 3;
        if (std::find(first, last, paIndex) != last) {
            triangles.erase(first, last);
        } else {
            std::replace(first, last, pbIndex, paIndex);
        }
    }
}

void MeshTools::_ClampLineLength(std::vector<Vec3>& vertices, Indices& triangles, float minLength, float maxLength,
                                 std::vector<Vec2>* uv, std::vector<Color>* colors) {
    // With limits of 1 and 2, an edge of 2.1 splits into halves of 1.05, which are not too short
    // in turn. The negated test also turns away NaN.
    if (!(maxLength > 0 && maxLength >= 2 * minLength)) throw std::invalid_argument("请确保 maxLength / 2 > minLength");
    LineClamp{vertices, triangles, uv, colors, minLength, maxLength}.Run();
}

}  // namespace game
