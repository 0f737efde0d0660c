/// A building's site beyond the first world, where the camera visits each site as it appears.
#pragma once

#include "game/world/guide/BuildingSite.h"

namespace game {

class RoadBuildings : public BuildingSite {
public:
    void describe(Fields& fields) override;
    /// The building reports that it stands. With `b`, the next sites appear a second later.
    void OnVfo(bool b);

private:
    void Init() override;
    void RoadUnLockShow(bool msg) override;
    void Visit();

    Ref<Object> Und;  ///< What the camera follows.
};

}  // namespace game
