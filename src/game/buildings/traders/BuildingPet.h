/// The pet shop, where the player picks the pet that follows him.
#pragma once

#include <vector>

#include "engine/assets/assets.h"
#include "game/buildings/OreSite.h"

namespace engine {
class Texture;
}

namespace game {

class BuildingPet : public OreSite {
public:
    static inline Ref<BuildingPet> Instance;

    std::vector<Asset<Texture>> mMypet;  ///< One picture for each kind of pet.

    void describe(Fields& fields) override;

    Amount Pet_Num() const { return Remaining(); }
    bool Pet_lv() const { return IsBuilt(); }
    /// Takes one poured batch.
    void On_Pet(Amount golg_num) { TakeOre(golg_num); }
    /// The guide's way to open the panel.
    void Onsow() { OpenPanel(); }
    /// Reports the chosen pet in a while, unless another is chosen first.
    void OnAnaPer();

private:
    const SitePlan& Plan() const override;
    void Init() override;
    void update() override;
    void ShowPanel() override;
    void HidePanel() override;

    bool AnaPet = false;  ///< A choice is waiting to be reported.
    float timer = 0;      ///< Seconds since that choice.
};

}  // namespace game
