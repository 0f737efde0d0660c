/// How a surface is coloured. Renderers share materials; one that needs its own takes a copy.
#pragma once

#include "engine/base/math.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Fields;
class Texture;
class Value;

enum class Blending { opaque, transparent, additive };
inline std::array<std::string_view, 3> enum_names(Blending) {
    return {"opaque", "transparent", "additive"};
}

struct Material {
    std::string name;
    Color color;             ///< Multiplies the mesh's own colours.
    Color glow{0, 0, 0, 1};  ///< Added after lighting: a hit flash, embers.
    std::shared_ptr<const Texture> texture;
    Vec2 texture_offset{0};
    Vec2 texture_scale{1};
    Blending blending = Blending::opaque;  ///< An opaque material whose colour is see-through is drawn as transparent.
    bool unlit = false;
    bool two_sided = false;
    bool on_top = false;  ///< Shows through whatever stands in front of it.
    int queue = 2000;     ///< Among surfaces that tie in depth or sorting order, the higher queue is drawn later.

    void describe(Fields& fields);
    bool operator==(const Material&) const = default;
};

/// A material as a field holds it. All who name one path, or one table of content, share one material and see each
/// other's changes.
struct SharedMaterial : std::shared_ptr<Material> {
    using shared_ptr::shared_ptr;
    SharedMaterial(std::shared_ptr<Material> material) : shared_ptr(std::move(material)) {}

    static SharedMaterial load(std::string_view path);
    /// A path, a table of a material's fields, or just a colour.
    static SharedMaterial from_value(const Value& value);
};

}  // namespace engine
