/// Glyphs as distance fields, packed into shared textures. One picture serves every size and outline.
#pragma once

#include "engine/base/math.h"

namespace engine {

class Texture;

namespace typefaces {
struct Face;
}

namespace glyph_atlas {

inline constexpr int texels_per_em = 56;
/// How far from a glyph's edge distances are kept, in texels. A texel reads 0.5 on the edge and 0 this far outside.
inline constexpr int spread = 10;

struct Glyph {
    const Texture* page = nullptr;  ///< None for a blank.
    Vec2 min{0}, max{0};            ///< In ems from the glyph's origin, margin included.
    Vec2 uv_min{0}, uv_max{0};      ///< At `min` and `max`.
};

/// Draws the glyph when it is first asked for. The result lasts for the whole run.
const Glyph& find(const typefaces::Face& face, unsigned index);

}  // namespace glyph_atlas
}  // namespace engine
