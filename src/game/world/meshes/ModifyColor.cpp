/*
 * Recolours a set of materials, particles and trails together by picking one key of a gradient.
 * ModifyColorManager outlives scenes and passes an index on to the modifiers that registered with
 * it in on_start. Shared materials are painted first, because the colour that comes out of that
 * step is the one the unshared materials, particles and trails receive.
 */
#include "game/world/meshes/ModifyColor.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/render/ribbon.h"
#include "engine/render/texture.h"

namespace game {
namespace {

Color& ColorOf(Material& material, ModifyColor::Property property) {
    return property == ModifyColor::Property::glow ? material.glow : material.color;
}

}  // namespace

REGISTER_COMPONENT(ModifyColor);
REGISTER_COMPONENT(ModifyColorManager);

void ModifyColor::describe(Fields& fields) {
    fields("gradient", gradient);
    fields("materials", materials);
    fields("rendererColoPropertyName", rendererColoPropertyName);
    fields("alphas", alphas);
    fields("useAlphas", useAlphas);
    fields("particleSystems", particleSystems);
    fields("trailRenderers", trailRenderers);
    fields("notShareMaterials", notShareMaterials);
    fields("notShareMaterialsPropertyName", notShareMaterialsPropertyName);
    fields("textures", textures);
}

void ModifyColor::on_start() {
    // The manager has to exist by now; a modifier that starts without one is left out of its
    // calls.
    if (!ModifyColorManager::Instance) return;
    std::vector<Ref<ModifyColor>>& list = ModifyColorManager::Instance->ModifyColorList;
    std::erase_if(list, [](const Ref<ModifyColor>& modifier) { return !modifier; });  // Those of earlier scenes.
    list.emplace_back(this);
}

void ModifyColor::SetColor(int index) {
    // The index picks a colour key, with no blending between keys; one out of range changes
    // nothing.
    if (index < 0 || index >= std::ssize(gradient.colors)) return;
    const Color c = PaintSharedMaterials(gradient.colors[index].color, index);

    for (std::size_t i = 0; i < std::min(notShareMaterials.size(), notShareMaterialsPropertyName.size()); ++i) {
        if (notShareMaterials[i]) ColorOf(notShareMaterials[i]->own_material(), notShareMaterialsPropertyName[i]) = c;
    }
    for (const Ref<Particles>& particles : particleSystems) {
        if (!particles) continue;
        particles->color = c;
        start_routine(ChangeColorOverLifetime(particles, c));
    }
    for (const Ref<Trail>& trail : trailRenderers) {
        if (!trail) continue;
        trail->start_color = c;
        trail->end_color = c.with_alpha(0);
    }
}

Color ModifyColor::PaintSharedMaterials(Color c, std::size_t index) {
    const std::size_t count =
        std::min({materials.size(), rendererColoPropertyName.size(), alphas.size(), useAlphas.size()});
    for (std::size_t i = 0; i < count; ++i) {
        // An alpha taken here stays in c for the materials after it and for the caller: after a
        // 255, a gradient alpha of 0.5 is 1 from then on, unless replaced again.
        if (useAlphas[i]) c.a = alphas[i] / 255;
        ColorOf(*materials[i], rendererColoPropertyName[i]) = c;
    }
    if (index < textures.size()) {
        for (const SharedMaterial& material : materials) material->texture = textures[index];
    }
    return c;
}

Routine ModifyColor::ChangeColorOverLifetime(Ref<Particles> particleSystem, Color c) {
    const Gradient flare{{{0, c}, {1, c}}, {{0, 0}, {0.145f, 0.96f}, {1, 0}}};
    // Looks at one alpha key a frame and swaps the gradient at the first above zero; with alphas
    // 0, 1, 0 that is the second key. The system is tested anew each round, as it may be gone
    // after the wait.
    for (std::size_t key = 0; particleSystem && particleSystem->color_over_life; ++key) {
        Gradient& over_life = *particleSystem->color_over_life;
        if (key >= over_life.alphas.size()) break;
        if (over_life.alphas[key].alpha > 0) {
            over_life = flare;
            break;
        }
        co_await next_frame();
    }
}

void ModifyColorManager::on_create() {
    Instance = this;
    object().keep_across_scenes();
}

void ModifyColorManager::SetColor(int index) {
    for (const Ref<ModifyColor>& modifier : ModifyColorList) {
        if (modifier) modifier->SetColor(index);
    }
}

}  // namespace game
