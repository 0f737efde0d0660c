/// The saved switches of the cheat window.
#pragma once

#include "game/core/MonoSingleton.h"

namespace game {

class GoldFingerManager : public MonoSingleton<GoldFingerManager> {
public:
    /// Rewards are paid without an ad.
    bool removeAD() const;
    void SetRemoveAD(bool value);
};

}  // namespace game
