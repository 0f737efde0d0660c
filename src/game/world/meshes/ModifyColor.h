/// A palette switch for scenery: each modifier recolours its things, and the manager switches all modifiers at once.
#pragma once

#include <array>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/assets/assets.h"
#include "engine/render/material.h"
#include "game/core/prelude.h"

namespace engine {
class MeshRenderer;
class Particles;
class Trail;
}  // namespace engine

namespace game {

class ModifyColor : public Component {
public:
    /// Which colour of a material is set.
    enum class Property { color, glow };

    void describe(Fields& fields) override;
    /// An index outside the palette is ignored.
    void SetColor(int index);

private:
    void on_start() override;
    /// Returns the colour with the last alpha that was applied, which all later things take too.
    Color PaintSharedMaterials(Color c, std::size_t index);
    Routine ChangeColorOverLifetime(Ref<Particles> particleSystem, Color c);

    Gradient gradient;  ///< Its colour keys are the palette.

    // Paired by position.
    std::vector<SharedMaterial> materials;
    std::vector<Property> rendererColoPropertyName;
    std::vector<float> alphas;  ///< 0 to 255.
    std::vector<bool> useAlphas;

    // Likewise. Each of these gets a material of its own.
    std::vector<Ref<MeshRenderer>> notShareMaterials;
    std::vector<Property> notShareMaterialsPropertyName;

    std::vector<Ref<Particles>> particleSystems;
    std::vector<Ref<Trail>> trailRenderers;
    std::vector<Asset<Texture>> textures;  ///< For the shared materials, by palette entry.
};

inline constexpr std::array<std::string_view, 2> enum_names(ModifyColor::Property) {
    return {"color", "glow"};
}

class ModifyColorManager : public Component {
public:
    static inline Ref<ModifyColorManager> Instance;

    void SetColor(int index);

    std::vector<Ref<ModifyColor>> ModifyColorList;

private:
    void on_create() override;
};

}  // namespace game
