/// The submarine, which dives for treasure.
#pragma once

#include "game/buildings/OreSite.h"

namespace game {

class BuildingSubmarine : public OreSite {
public:
    static inline Ref<BuildingSubmarine> Instance;

    /// Surfaces with `b`, and dives without.
    void 潜水艇下潜(bool b, bool quan);
};

}  // namespace game
