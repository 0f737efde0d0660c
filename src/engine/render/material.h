/// How a surface is coloured. Renderers share materials; one that needs its own takes a copy.
#pragma once

#include "engine/base/math.h"

#include <memory>
#include <string>

namespace engine {

class Texture;

enum class Blending { opaque, transparent, additive };

struct Material {
    std::string name;
    Color color;             ///< Multiplies the mesh's own colours.
    Color glow{0, 0, 0, 1};  ///< Added after lighting: a hit flash, embers.
    std::shared_ptr<Texture> texture;
    Vec2 texture_offset{0};
    Vec2 texture_scale{1};
    Blending blending = Blending::opaque;  ///< An opaque material whose colour is see-through is drawn as transparent.
    bool unlit = false;
    bool two_sided = false;
    bool on_top = false;  ///< Shows through whatever stands in front of it.
    int queue = 2000;     ///< Among surfaces that tie in depth or sorting order, the higher queue is drawn later.

    bool operator==(const Material&) const = default;
};

}  // namespace engine
