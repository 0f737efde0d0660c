/// A spawn point of a battle map. Standing before it offers to call the next wave early.
#pragma once

#include "game/world/BuildingObj.h"

namespace game {

class BuildingMonsterbirth : public BuildingObj {
public:
    static constexpr char BuildName[] = "Island_EnemyCave";

    void describe(Fields& fields) override;
    /// Opens or closes the zone of that offer.
    void SetBox(bool isActive) { 碰撞盒->set_active(isActive); }

    Ref<Object> 出生点;  ///< Where the monsters appear.

private:
    void Init() override;
    void OfferWave();

    Ref<Object> 碰撞盒;  ///< The zone.
};

}  // namespace game
