/// An actor's numbers, or a bonus to them.
#pragma once

namespace game {

struct AttrObj {
    float TotalHP = 0;
    float Attack = 0;      ///< The damage of one hit.
    float CurrentHP = 0;   ///< 0 or less is dead.
    float Speed = 0;       ///< Units a second.
    float SpeedRate = 0;   ///< In a bonus: added percent of speed.
    float AttackRate = 0;  ///< In a bonus: added percent of attack.
};

}  // namespace game
