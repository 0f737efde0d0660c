/// Soft shadows on the ground. Sunlit faces are flattened along the light into a small mask, which is blurred and
/// which the ground looks up once per pixel: a fraction of what a depth map costs a software renderer.
#pragma once

#include "engine/render/passes/baked_mesh.h"
#include "engine/render/passes/ground_grid.h"

namespace engine {

class ShadowPass {
public:
    void begin(const View& view, const Lighting& lighting);
    /// A box round a thing and its shadow.
    Bounds with_shadow(const Bounds& bounds) const;
    void add(const BakedMesh& mesh);
    gl::ShadowMask finish();

private:
    void fill(Vec2 a, Vec2 b, Vec2 c);
    void blur();

    GroundGrid grid_;
    std::vector<std::uint8_t> scratch_;
    Lighting lighting_;
    Vec2 slant_{0};  ///< How far a shadow is thrown back toward the sun for each unit of height.
    float texels_per_unit_ = 1;
};

}  // namespace engine
