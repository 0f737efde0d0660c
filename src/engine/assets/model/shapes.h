/// The solids that models are made of, as lists of flat faces.
#pragma once

#include "engine/base/math.h"

#include <span>
#include <vector>

namespace engine::model {

/// A convex polygon. Its corners run so that `cross(second - first, third - first)` points out of the solid.
struct Face {
    std::vector<Vec3> corners;
    /// Which of the shape's colours it takes: the step along a lathe's profile, or 1 for an extrusion's rim.
    int band = 0;
    /// Its place around a lathe, for stripes.
    int side = 0;
    Color color;
    /// How far its brightness may stray from that of its neighbours.
    float variation = 0;
    /// Left out of the baked shading: lamps, flames, eyes.
    bool glows = false;

    /// Zero for a face without area.
    Vec3 normal() const;
    Vec3 center() const;
};

using Faces = std::vector<Face>;

/// A box standing on the origin, its edges cut back by `bevel` and its top scaled by `taper` along x and z.
Faces box(Vec3 size, float bevel, Vec2 taper);

/// Spins a profile of (radius, height) points around y. The outside is on the right when walking the profile, so a
/// solid is listed from the bottom up. A full turn has a flat side toward -z; a part turn is centred on +z.
Faces lathe(std::span<const Vec2> profile, int sides, float arc_degrees);

/// Thickens an outline in the x-y plane to `depth`, centred on z = 0, with its rim cut back by `bevel`.
/// The outline may run either way and be concave; throws if it cannot be filled.
Faces extrude(std::vector<Vec2> outline, float depth, float bevel);

/// A faceted ball of radius 1 around the origin: 20 faces, times four for each level of `detail`.
Faces ball(int detail);

/// Moves the faces, and turns them inside out again if the matrix mirrors.
void transform(Faces& faces, const Mat4& matrix);

/// Shifts every corner by up to `amount` along each axis. Corners that met before still meet.
void jitter(Faces& faces, float amount, int seed);

/// A value from -1 to 1 that depends only on the place and the seed, so a model never draws on the game's random
/// numbers.
float noise(Vec3 place, int seed);

}  // namespace engine::model
