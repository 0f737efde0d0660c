/// The dock at home: built with ore, and from then on the way to the battles.
#pragma once

#include "game/battle/boats/Ferry.h"
#include "game/buildings/OreSite.h"

namespace game {

class BuildingBoatHome : public OreSite {
public:
    static constexpr char BuildName[] = "BuildingBoatHome";
    static inline Ref<BuildingBoatHome> Instance;

    void describe(Fields& fields) override;

    /// Takes one poured batch.
    void On_Weapon(Amount chunk) { TakeOre(chunk); }
    /// The departure.
    void Onshow();
    /// Loads the battle.
    void EnterGame();

private:
    const SitePlan& Plan() const override;
    void Init() override;
    void LayOutBuilt() override;
    void StartPouring() override;
    void OnChuFa() override;
    Routine MoveToPosition() override;
    Routine FinishBuild() override;

    void Open();
    void EnterRing();

    Ferry ferry_;
    Ref<Object> 圈;      ///< The boarding ring.
    Ref<Object> 提示;    ///< The marker that shows where the boat goes.
    Ref<Object> 箭头;    ///< The arrow over a new ring in the first world.
    Ref<Object> target;  ///< Where the entries panel floats.
};

}  // namespace game
