/// The pile in which the home ore waits during a battle trip. Collecting it joins the two pots.
#pragma once

#include "game/data/Saved.h"
#include "game/world/BuildingObj.h"

namespace engine {
class Text3D;
}

namespace game {

class BuildingHomeStone : public BuildingObj {
public:
    static constexpr char BuildName[] = "BuildingHomeStone";
    static inline Ref<BuildingHomeStone> Instance;

    /// From boarding the boat until the pile is collected. Meanwhile the player's ore is the battle pot.
    static bool isNeedShow() { return Waiting().Get(); }
    static void SetIsNeedShow(bool waiting) { Waiting().Set(waiting); }
    /// Empties the battle pot into the home pot, chooses which of the two the player carries, and shows that.
    static void SwitchPots(bool to_battle_pot);

    void describe(Fields& fields) override;
    void on_trigger_enter(Collider& other) override;

private:
    static SavedFlag Waiting() { return SavedFlag("BuildingHomeStoneisNeedShow"); }
    void Init() override;

    Ref<Text3D> text;
};

}  // namespace game
