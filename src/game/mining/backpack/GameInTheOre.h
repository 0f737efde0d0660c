/// The player's backpack: shows the ore as blocks, gathers what chunks and coins bring, and pours ore into buildings.
/// It is part of the player's template, so there is one for the whole run.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/base/amount.h"
#include "game/mining/backpack/BlockStacks.h"
#include "game/world/BuildingObj.h"

namespace game {

class BuildingBarracks;
class BuildingMine;
class BuildingNewines;
class BuildingTower;

class GameInTheOre : public BuildingObj {
public:
    static inline Ref<GameInTheOre> Instance;

    /// Says who takes the batches poured under a name. Each kind of building has a static one in its source file:
    ///
    ///     const GameInTheOre::Route route{"商店", [](Amount ore) { BuildingShop::Instance->On_Shop(ore); }};
    struct Route {
        Route(const char* name, std::function<void(Amount ore)> receive);
    };

    void describe(Fields& fields) override;

    // Pouring.

    /// Starts pouring `num` ore into a building, a growing batch every tenth of a second.
    void OnPutInto(Amount num, const Ref<Object>& architecture, const std::string& name, bool _isBattle);
    /// Stops after the batch that is already due.
    void Off_Architecture() { Architecture_bool = false; }
    /// The building that the last pour went into.
    const Ref<Object>& PourTarget() const { return Architecture; }

    // A building of which there may be several names itself before it asks for a pour.
    void OnmBuildingMine(Ref<BuildingMine> mine) { mBuildingMine = std::move(mine); }
    void OnmBuildingNewine(Ref<BuildingNewines> mine) { buildingNewines = std::move(mine); }
    void OnmBuildingTower(Ref<game::BuildingTower> tower) { BuildingTower = std::move(tower); }
    void OnBuildingBarracks(Ref<game::BuildingBarracks> barracks) { BuildingBarracks = std::move(barracks); }
    Ref<BuildingMine> mBuildingMine;
    Ref<BuildingNewines> buildingNewines;
    Ref<game::BuildingTower> BuildingTower;
    Ref<game::BuildingBarracks> BuildingBarracks;

    // Gains. All that arrives within a tenth of a second reaches the HUD as one sum.

    void On_Zhuan(Amount num_gold);  ///< Ore.
    /// Of that, `owed` has been saved as owed since it set off (`UIOre::LaunchGold`); the HUD settles it on arrival.
    void On_Gold(Amount num_gold, Amount owed = 0);
    /// Flies a coin from `tran` by way of `tran1` to the backpack, where it pays `glod`.
    void On_Gold_Time(Amount glod, const Ref<Object>& tran, const Ref<Object>& tran1);
    void OnEffGold();  ///< The sparkle of gaining gold.

    // The blocks, which are only a display.

    static Amount Rock_Backpack_num();  ///< How many show. Saved.
    /// Shows that many; with 0, as many as the ore that is left is worth.
    void OnTotalOre_Num(Amount gold);
    void 背包矿石增加();  ///< Shows one more.
    void 背包刷新();      ///< Shows the saved number, but no more than there is ore.

    // The pet.

    /// Makes the pet when one is owned, and puts it by the player, hidden.
    void OnPet();
    void ResetPetPos();
    void PetShow();
    Ref<Object> Pet;

    Ref<Object> kong;       ///< Where poured ore sets off and coins arrive.
    Ref<Object> intheore;   ///< Where mined chunks and props fly to.
    Ref<Object> intheore1;  ///< The root of the stacks.
    BlockStacks stacks;

    // What the drop pool makes copies of.
    Ref<Object> mGold, mHp, m_masonry, m_purse, m_Rock2, Prefab_diamond, Prefab_diamond1, m_Pointer;
    std::array<Ref<Object>, 4> RockFall;

private:
    /// How the batches of a pour grow.
    enum class Batches { single, rising, doubling };

    void on_create() override;
    void on_enable() override;
    void update() override;

    void FindDropTemplates();
    void 背包长度();  ///< Gives it the blocks of the present weapon level.
    Amount BlocksForOreLeft() const;
    void On_putIn();
    Amount NextBatch();
    void Time_Rock();
    void Time_Gold();

    Ref<Object> mParent;  ///< Where the stacks are attached.
    Ref<Object> GetGoldEff;
    Amount 一块多少价值;  ///< The ore that one block stands for.
    bool b_xin = true;    ///< The first tap is still to come.

    // Gathered for the HUD, and whether the hand-over is scheduled.
    Amount LinShi_Rock, LinShi_Gold, LinShi_GoldOwed;
    bool LinShi_Bool = false, LinShi_Bool_gold = false;

    Ref<Object> Architecture;  ///< The building being poured into.
    std::string Architecture_name;
    Amount Architecture_num;         ///< Ore still to pour.
    bool Architecture_bool = false;  ///< Further batches may follow.
    Batches betlinShi = Batches::single;
    Amount deduct = 1;  ///< The last batch.
    Amount degree = 1;  ///< Doubles with each batch.
};

}  // namespace game
