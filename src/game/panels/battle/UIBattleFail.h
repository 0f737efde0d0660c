/// Ends a lost battle: home, or for an ad the same battle again with a stronger player.
#pragma once

#include "game/services/ads/IAdRewarded.h"
#include "game/ui/UIBase.h"

namespace game {

class UIBattleFail : public Panel<UIBattleFail, UIBaseDestory>, public IAdRewarded {
public:
    /// The battle being loaded or played is such a replay.
    static inline bool IsAdRewarded = false;
    /// What a replay adds to attack and hit points, as a fraction.
    static constexpr float replay_bonus = 1;

    /// Takes the bonus of a replay away again; does nothing in any other battle.
    static void EndReplay();

    void Show() override;
    void Hide() override;
    void OnAdRewarded() override;
};

}  // namespace game
