/// The blocks of the drill's field, and the stones that they leave.
#pragma once

#include <vector>

#include "engine/render/material.h"
#include "game/data/Saved.h"
#include "game/world/BuildingObj.h"

namespace game {

/// Blocks are numbered as they start, and saved under their numbers: never reorder those of a shipped field.
class BuildingBlock : public BuildingObj {
public:
    static constexpr char BuildName[] = "BuildingBlock";
    static inline int sBlockIdex = -1;  ///< The last number given.

    void describe(Fields& fields) override;

    /// Whether it stands. Saved.
    bool BlockActive() const { return Presence().Get() > 0; }
    void SetBlockActive(bool isActive);
    /// Shows it if it stands.
    void RefreshStoneReset() { object().set_active(BlockActive()); }
    void StoneReset() { SetBlockActive(true); }

private:
    void Init() override;
    SavedInt Presence() const;
    void Break();
    static void CreateProp(Vec3 pos);
    static void 超级钻头(int id);  ///< Starts or extends the super drill.

    int level = 1;
    std::vector<SharedMaterial> materials;  ///< By level, from 1.
    Ref<Object> 模型物体;                   ///< Its model, with the trigger that the roller meets.
    int BlockIdex = 0;
};

/// Carries the value of three blocks into the drill's bag.
class BuildingBlockStone : public BuildingObj {
public:
    static constexpr char BuildName[] = "BuildingBlockStone";

    bool 收集 = false;  ///< The drill has gathered it.
    int level = 1;
    float StoneValue = 0;
    Amount ore = 0;  ///< What it pays as it reaches the player; owed from when it is made.
};

}  // namespace game
