/// A dropped coin, health bottle or gem: it jumps out, lies there, and flies to the player who comes near.
#pragma once

#include "engine/base/amount.h"
#include "game/core/prelude.h"

namespace game {

/// Added to an object from `ObjPool`, which goes back without it.
class GoldMove : public Component {
public:
    // Values for `b_hp`. Anything up to 1 is a coin, and anything but a coin or a gem heals.
    static constexpr int coin = 0, bottle = 2, gem = 3;

    /// `_Gold` is multiplied by the world's revenue rate; without `_gold` it is ore. It flies home when the player is
    /// within `_distance`, when its battle is won, or with `发动` as soon as it may.
    void onStart(Amount _Gold, Vec3 start1, Vec3 start2, bool _gold, bool _isBattle, float _distance, bool 发动,
                 int b_hp);
    /// What a coin or a gem that `onStart` is given `_Gold` and `b_hp` would pay if it landed now: for a coin, with
    /// the pet's share.
    static Amount Worth(Amount _Gold, int b_hp);
    /// For a coin or a gem whose thrower has saved `worth` as owed (`UIOre::LaunchGold`, `UIOre::LaunchGems`): it pays
    /// just that, and its landing settles the debt. Call it after `onStart`.
    void SetOwed(Amount worth);

private:
    Routine WaitAndFlyHome();
    bool IsCalledHome() const;
    bool IsCoin() const { return b_golg && Hp <= 1; }
    void Credit();
    void on_destroy() override;

    Amount Gold;
    bool owed = false;    ///< `Gold` is saved as owed until it lands.
    bool b_golg = false;  ///< Not ore.
    int Hp = coin;
    float time_distance = 0;  ///< The radius of collection.
    bool 发动回收 = false;    ///< Collect at once.
    bool isBattle = false;
    bool IsGetCoin = false;  ///< The battle has been won.
};

}  // namespace game
