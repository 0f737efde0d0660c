/// The mining machine, which digs ore by itself.
#pragma once

#include "game/buildings/OreSite.h"

namespace game {

class BuildingMine : public OreSite {
public:
    int LV() const;
};

}  // namespace game
