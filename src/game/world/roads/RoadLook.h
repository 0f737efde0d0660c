/// What colours the land and its plants.
#pragma once

#include <vector>

#include "engine/assets/assets.h"
#include "engine/render/material.h"
#include "game/world/BuildingObj.h"

namespace engine {
class MeshRenderer;
}

namespace game {

/// Colours a road piece whose mesh renderers alternate between a surface and a side.
class RoadSetTex : public Component {
public:
    void describe(Fields& fields) override;

private:
    void on_start() override;

    Asset<Texture> texture;  ///< Of the surfaces.
    Color surfaceColor;
    Color roundColor;  ///< Of the sides.
};

/// A plant that takes other materials on some islands.
class Buildingbotany : public BuildingObj {
public:
    void describe(Fields& fields) override;

private:
    void on_start() override;

    std::vector<SharedMaterial> mMaterial0;  ///< On island 3.
    std::vector<SharedMaterial> mMaterial1;  ///< On island 4.
    std::vector<SharedMaterial> mMaterial2;  ///< On island 2.
    Ref<MeshRenderer> mMeshRenderer;
};

}  // namespace game
