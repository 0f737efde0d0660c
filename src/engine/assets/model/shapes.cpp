/*
 * Generates solids as lists of flat polygons, and moves or roughens such lists. The box and the
 * ball are built around the origin without regard to corner order and then turned outward, while
 * the lathe and the extrusion list their corners in the right order from the start. The generators
 * pass their faces through `add`, which discards collapsed ones, so they need no special cases for
 * a zero bevel or a profile that touches the axis.
 */
#include "engine/assets/model/shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace engine::model {
namespace {

constexpr float tiny = 1e-6f;

/// Adds a face without its repeated corners, unless nothing is left of it.
void add(Faces& faces, std::vector<Vec3> corners, int band = 0, int side = 0) {
    const auto same = [](Vec3 a, Vec3 b) { return distance(a, b) < tiny; };
    corners.erase(std::unique(corners.begin(), corners.end(), same), corners.end());
    // `unique` compares neighbours only, so the last corner still has to be checked against the
    // first.
    if (corners.size() > 1 && same(corners.front(), corners.back())) corners.pop_back();
    if (corners.size() < 3) return;
    Face& face = faces.emplace_back();
    face.corners = std::move(corners);
    face.band = band;
    face.side = side;
}

/// For a convex solid around the origin.
void turn_outward(Faces& faces) {
    for (Face& face : faces)
        if (dot(face.normal(), face.center()) < 0) std::ranges::reverse(face.corners);
}

/// Positive where the way from `a` over `b` to `c` turns left.
float turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Sums a fan of signed triangles from the first corner. Parts outside a concave outline cancel
// out, and the sign is negative for an outline that turns right.
float doubled_area(const std::vector<Vec2>& outline) {
    float sum = 0;
    for (size_t i = 2; i < outline.size(); ++i) sum += turn(outline[0], outline[i - 1], outline[i]);
    return sum;
}

using Triangle = std::array<size_t, 3>;

/// Cuts a left-turning outline into triangles by clipping one free corner after another.
std::vector<Triangle> fill(const std::vector<Vec2>& outline) {
    std::vector<size_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    const auto corner = [&](size_t i) {
        // Adding the size before subtracting 1 keeps the unsigned index from wrapping below zero
        // when `i` is 0.
        return Triangle{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    const auto is_free = [&](Triangle t) {
        const Vec2 a = outline[t[0]], b = outline[t[1]], c = outline[t[2]];
        // A corner can be clipped if it does not turn right and no other remaining corner lies in
        // its triangle. Points are compared by position, so a duplicate of the triangle's own
        // corners does not block it. A flat corner skips the second test, as its triangle covers
        // nothing.
        return turn(a, b, c) > -tiny && std::ranges::none_of(left, [&](size_t other) {
                   const Vec2 p = outline[other];
                   return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 &&
                          turn(c, a, p) >= 0 && turn(a, b, c) > tiny;
               });
    };
    std::vector<Triangle> triangles;
    while (left.size() > 2) {
        size_t i = 0;
        while (i < left.size() && !is_free(corner(i))) ++i;
        if (i == left.size()) throw std::runtime_error("the outline crosses itself");
        // A square 0 1 2 3 gives {3, 0, 1} and then {3, 1, 2}.
        triangles.push_back(corner(i));
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return triangles;
}

/// A left-turning outline with every edge moved inward.
std::vector<Vec2> inset(const std::vector<Vec2>& outline, float amount) {
    constexpr float sharpest = 0.35f;  // Keeps the corner of a spike from shooting through the far side.
    std::vector<Vec2> inner;
    for (size_t i = 0, count = outline.size(); i < count; ++i) {
        const Vec2 before = unit(outline[i] - outline[(i + count - 1) % count]);
        const Vec2 after = unit(outline[(i + 1) % count] - outline[i]);
        const Vec2 along = before + after;
        // Moves the corner along the inward bisector, far enough that both edges shift by
        // `amount`. At the corner (0, 0) of a square the directions are (0, -1) and (1, 0), their
        // dot product is 0, and an amount of 0.1 moves the corner to (0.1, 0.1).
        inner.push_back(outline[i] + Vec2{-along.y, along.x} * amount / std::max(1 + dot(before, after), sharpest));
    }
    return inner;
}

Faces icosahedron() {
    constexpr int around = 5;
    const auto belt = [](int i) {
        // Ten points zigzag around the axis, 36 degrees apart. The remainder makes point 10
        // exactly point 0, so the belt closes without a seam.
        const float angle = pi * static_cast<float>(i % (2 * around)) / around;
        return unit(Vec3{std::sin(angle), i % 2 ? -0.5f : 0.5f, std::cos(angle)});
    };
    Faces faces;
    for (int i = 0; i < 2 * around; ++i) {
        add(faces, {belt(i), belt(i + 1), belt(i + 2)});
        // Points two steps apart lie on the same side of the belt, so they close toward that
        // side's pole.
        add(faces, {belt(i), belt(i + 2), i % 2 ? -axis::up : axis::up});
    }
    turn_outward(faces);
    return faces;
}

}  // namespace

Vec3 Face::normal() const {
    Vec3 sum{0};
    for (size_t i = 2; i < corners.size(); ++i) sum += cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    const float size = length(sum);
    // The sum's length is twice the area, in squared units, so the limit is built from `tiny`
    // squared; `tiny` itself would discard small but visible faces.
    return size > tiny * tiny * 100 ? sum / size : Vec3{0};
}

Vec3 Face::center() const {
    return std::accumulate(corners.begin(), corners.end(), Vec3{0}) / static_cast<float>(corners.size());
}

Faces box(Vec3 size, float bevel, Vec2 taper) {
    const Vec3 half = size * 0.5f;
    // A larger bevel would push the points past the middle of the box.
    bevel = std::min({bevel, half.x, half.y, half.z});
    // A cut corner has three points, one on each side that meets there.
    const auto point = [&](Vec3 corner, int side) {
        // For a cube of size 2 with a bevel of 0.1, corner (1, 1, 1) has the point (1, 0.9, 0.9)
        // on its x side. Without a bevel its three points coincide and `add` drops the cut faces,
        // leaving six.
        Vec3 p = corner * (half - bevel);
        p[side] = corner[side] * half[side];
        return p;
    };
    Faces faces;
    for (int u = 0; u < 3; ++u) {
        const int v = (u + 1) % 3, w = (u + 2) % 3;
        const auto corner = [&](float along_u, float along_v, float along_w) {
            Vec3 c;
            c[u] = along_u, c[v] = along_v, c[w] = along_w;
            return c;
        };
        for (float a : {-1.f, 1.f}) {
            add(faces, {point(corner(a, -1, -1), u), point(corner(a, 1, -1), u), point(corner(a, 1, 1), u),
                        point(corner(a, -1, 1), u)});
            for (float b : {-1.f, 1.f}) {
                const Vec3 from = corner(a, b, -1), to = corner(a, b, 1);
                add(faces, {point(from, u), point(to, u), point(to, v), point(from, v)});
                // Each corner touches all three axes, so its triangle is added on the first axis
                // alone.
                if (u != 0) continue;
                for (Vec3 end : {from, to}) add(faces, {point(end, 0), point(end, 1), point(end, 2)});
            }
        }
    }
    // Must come before the box is raised, while the origin is still at its middle.
    turn_outward(faces);
    for (Face& face : faces)
        for (Vec3& p : face.corners) {
            // The blend runs from 0 at the bottom to 1 at the top, so a taper of 0.5 leaves three
            // quarters of the width halfway up.
            const Vec2 width = blend(Vec2{1}, taper, p.y / size.y + 0.5f);
            p = {p.x * width.x, p.y + half.y, p.z * width.y};
        }
    return faces;
}

Faces lathe(std::span<const Vec2> profile, int sides, float arc_degrees) {
    const bool closed = arc_degrees >= 360;
    const float step = radians(arc_degrees) / static_cast<float>(sides);
    // A full turn starts half a step past -z, so its last side straddles that direction: four
    // sides have corners at 225, 315, 45 and 135 degrees.
    const float start = closed ? pi + step / 2 : -radians(arc_degrees) / 2;
    const auto point = [&](Vec2 on_profile, int side) {
        const float angle = start + step * static_cast<float>(closed ? side % sides : side);
        return Vec3{on_profile.x * std::sin(angle), on_profile.y, on_profile.x * std::cos(angle)};
    };
    Faces faces;
    for (size_t i = 1; i < profile.size(); ++i) {
        const Vec2 from = profile[i - 1], to = profile[i];
        const int band = static_cast<int>(i) - 1;
        if (closed && from.y == to.y && (from.x == 0 || to.x == 0)) {  // A flat end is one face.
            std::vector<Vec3> disc;
            for (int side = 0; side < sides; ++side)
                disc.push_back(to.x == 0 ? point(from, side) : point(to, sides - side));
            add(faces, std::move(disc), band);
            continue;
        }
        for (int side = 0; side < sides; ++side)
            add(faces, {point(from, side), point(from, side + 1), point(to, side + 1), point(to, side)}, band, side);
    }
    return faces;
}

Faces extrude(std::vector<Vec2> outline, float depth, float bevel) {
    if (std::abs(doubled_area(outline)) < tiny) throw std::runtime_error("the outline has no area");
    if (doubled_area(outline) < 0) std::ranges::reverse(outline);
    const float half = depth / 2, rim = std::max(half - bevel, 0.f);
    const std::vector<Vec2> inner = inset(outline, bevel);
    Faces faces;
    // The triangles are cut from the outer outline but used on the inner one, which works because
    // `inset` keeps one corner for each of the outline's, in the same order.
    for (const auto& [a, b, c] : fill(outline)) {
        add(faces, {{inner[a], half}, {inner[b], half}, {inner[c], half}});
        add(faces, {{inner[c], -half}, {inner[b], -half}, {inner[a], -half}});
    }
    for (size_t a = 0; a < outline.size(); ++a) {
        const size_t b = (a + 1) % outline.size();
        // Without a bevel this strip and the third one collapse and are dropped, leaving the
        // straight rim.
        add(faces, {{inner[a], -half}, {inner[b], -half}, {outline[b], -rim}, {outline[a], -rim}}, 1);
        add(faces, {{outline[a], -rim}, {outline[b], -rim}, {outline[b], rim}, {outline[a], rim}}, 1);
        add(faces, {{outline[a], rim}, {outline[b], rim}, {inner[b], half}, {inner[a], half}}, 1);
    }
    return faces;
}

Faces ball(int detail) {
    if (detail <= 0) return icosahedron();
    Faces faces;
    for (const Face& face : ball(detail - 1)) {
        const Vec3 a = face.corners[0], b = face.corners[1], c = face.corners[2];
        // Midpoints are pushed out to radius 1. Neighbouring faces compute the same midpoint for a
        // shared edge, so no cracks open.
        const Vec3 ab = unit(a + b), bc = unit(b + c), ca = unit(c + a);
        add(faces, {a, ab, ca});
        add(faces, {b, bc, ab});
        add(faces, {c, ca, bc});
        add(faces, {ab, bc, ca});
    }
    return faces;
}

void transform(Faces& faces, const Mat4& matrix) {
    const bool mirrors = glm::determinant(matrix) < 0;
    for (Face& face : faces) {
        for (Vec3& corner : face.corners) corner = matrix * Vec4{corner, 1};
        if (mirrors) std::ranges::reverse(face.corners);
    }
}

// Each shift is computed from the corner's position before it moves, so corners at the same place
// shift alike. Three noise seeds per jitter seed keep the axes apart: seed 0 uses 0 to 2, seed 1
// uses 3 to 5.
void jitter(Faces& faces, float amount, int seed) {
    for (Face& face : faces)
        for (Vec3& p : face.corners)
            p += amount * Vec3{noise(p, 3 * seed), noise(p, 3 * seed + 1), noise(p, 3 * seed + 2)};
}

float noise(Vec3 place, int seed) {
    constexpr double cells_per_unit = 509;  // Odd, so that round coordinates lie well inside a cell.
    auto hash = static_cast<std::uint32_t>(seed) * 0x9E3779B9u + 0x7F4A7C15u;
    for (int i = 0; i < 3; ++i) {
        // The offset keeps 0 off a cell's edge, so a rounding error of -0.000001 still falls in
        // cell 0.
        hash ^= static_cast<std::uint32_t>(floor_to_int(place[i] * cells_per_unit + 0.3137));
        hash *= 0x85EBCA6Bu;
        hash ^= hash >> 15;
        hash *= 0xC2B2AE35u;
        hash ^= hash >> 13;
    }
    // The upper 16 bits run from 0 to 65535, which maps to -1 to 1.
    return static_cast<float>(hash >> 16) / 32767.5f - 1;
}

}  // namespace engine::model
