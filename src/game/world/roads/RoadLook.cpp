/*
 * Sets the colours and materials of land and plants once, when their components start.
 */
#include "game/world/roads/RoadLook.h"

#include "engine/assets/fields.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "game/battle/flow/BattleManger.h"

namespace game {

REGISTER_COMPONENT(RoadSetTex);
REGISTER_COMPONENT(Buildingbotany);

void RoadSetTex::describe(Fields& fields) {
    fields("texture", texture);
    fields("surfaceColor", surfaceColor);
    fields("roundColor", roundColor);
}

void RoadSetTex::on_start() {
    bool is_surface = true;
    // The first renderer found counts as a surface, the second as a side, and so on, so the order
    // of the children decides which colour each gets.
    for (const Ref<MeshRenderer>& renderer : object().get_all_in_children<MeshRenderer>(Search::all)) {
        // Sides get a colour but keep the texture they had.
        Material& material = renderer->own_material();
        if (is_surface) material.texture = texture;
        material.color = is_surface ? surfaceColor : roundColor;
        is_surface = !is_surface;
    }
}

void Buildingbotany::describe(Fields& fields) {
    BuildingObj::describe(fields);
    fields("mMaterial0", mMaterial0);
    fields("mMaterial1", mMaterial1);
    fields("mMaterial2", mMaterial2);
    fields.required("mMeshRenderer", mMeshRenderer);
}

void Buildingbotany::on_start() {
    // In battle, and on islands without a case below, the plant keeps the materials it came with.
    if (BattleManger::isBattle) return;
    switch (TileIsland()) {
        case 2: return mMeshRenderer->set_materials(mMaterial2);
        case 3: return mMeshRenderer->set_materials(mMaterial0);
        case 4: return mMeshRenderer->set_materials(mMaterial1);
        default: return;
    }
}

}  // namespace game
