/// Shows the home island from afar for a moment, once in each run of the app but the very first.
#pragma once

#include "game/world/BuildingObj.h"

namespace game {

class HomeInitCamera : public BuildingObj {
    void on_create() override;
    void Init() override;
    void on_destroy() override;

    Routine ShowIsland();
    void SwitchView(bool on, float blend_seconds);
};

}  // namespace game
