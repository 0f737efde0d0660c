/// A building's site in the first world, where the guide arrow leads to each site that can be built.
#pragma once

#include "game/world/guide/BuildingSite.h"

namespace game {

class RoadNewHand : public BuildingSite {
public:
    /// The building reports that it stands. With `b`, the next sites appear a second later.
    void OnVfo(bool b);

private:
    void Init() override;
    void RoadUnLockShow(bool msg) override;
    bool IsOutsideChain() const;
    void HandTargetToGuide() const;
};

}  // namespace game
