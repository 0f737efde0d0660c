/// The boat of a battle map. After a victory it takes the player home, or on to the next level.
#pragma once

#include <functional>

#include "game/battle/boats/Ferry.h"
#include "game/world/BuildingObj.h"

namespace game {

class BuildingBoat : public BuildingObj {
public:
    static constexpr char BuildName[] = "BuildingBoat";
    static inline Ref<BuildingBoat> Instance;

    void describe(Fields& fields) override;

    /// Opens or closes the boarding ring.
    void SetBox(bool isActive) { 圈->set_active(isActive); }
    /// Has the HUD point the way here, or stop.
    void ShowPointer(bool shown) const;
    /// Sails off with the player and runs `action` behind the cover. The first boarding wins.
    void EnterBox(std::function<void()> action);
    /// The return home.
    void EnterGame();

private:
    void Init() override;

    Ferry ferry_;
    Ref<Object> 圈;      ///< The boarding ring.
    Ref<Object> 路牌;    ///< The marker that shows where the boat goes.
    Ref<Object> 提示点;  ///< What the HUD's pointer follows.
};

}  // namespace game
