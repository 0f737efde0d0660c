/// A soldier of a barracks, who fights on the player's side.
#pragma once

#include "game/battle/actors/Fighter.h"

namespace game {

class BuildingBarracks;
struct BarracksData;
struct DogfaceData;
struct DogfaceLevelData;

class Dogface : public Fighter {
public:
    /// Builds his body at the barracks' door, switched off.
    void Create(const BarracksData& battleData, const Ref<BuildingBarracks>& building);
    void Init(const Ref<Object>& obj) override;

    /// Shows him without letting him decide yet.
    void SetBodyActive();
    /// Sets him walking toward that.
    void SetAttactTarget(const Ref<Object>& obj);

    const DogfaceLevelData* dogfaceLevelData = nullptr;
    const DogfaceData* dogfaceData = nullptr;
    Ref<BuildingBarracks> barrack;
};

}  // namespace game
