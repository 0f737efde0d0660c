/// The stall at which a merchant turns up from time to time, with a task whose reward is a pet.
#pragma once

#include <vector>

#include "engine/assets/assets.h"
#include "game/buildings/OreSite.h"

namespace engine {
class Texture;
}

namespace game {

class BuildingMysterious : public OreSite {
public:
    static inline Ref<BuildingMysterious> Instance;

    std::vector<Asset<Texture>> mMypet;  ///< The pictures of the pets that can be won.

    void describe(Fields& fields) override;

    Amount mMysterious_UpgradeRequiresOre() const { return Remaining(); }
    bool Mysterious_lv() const { return IsBuilt(); }
    /// Takes one poured batch.
    void On_Mysterious(Amount golg_num) { TakeOre(golg_num); }
    /// Lets the merchant come or go.
    void OnGame_obj(bool b);
    /// Opens his panel, if he is here.
    void Onshow();
    void Reveal() override { Onshow(); }

    void on_trigger_enter(Collider& other) override;
    void on_trigger_exit(Collider& other) override;

private:
    const SitePlan& Plan() const override;
    void Init() override;
    void LayOutUnbuilt() override;
    Routine FinishBuild() override;
    void EnterBuilt() override;
    void ShowPanel() override;
    void HidePanel() override;
    void ShowMerchant(bool present);

    Ref<Object> 碰撞体;              ///< The zone in which ore is poured.
    std::vector<Ref<Object>> mGame;  ///< The merchant and his goods.
    bool mMysterious = false;        ///< It stands, and is ready for visitors.
};

/// A stall on another island. It is scenery: no merchant calls there.
class BuildingMysteriousForIsland : public BuildingObj {
public:
    void on_trigger_enter(Collider&) override {}
};

}  // namespace game
