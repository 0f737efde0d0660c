/// An actor's numbers, or a bonus to them.
#pragma once

#include <optional>

namespace game {

struct AttrObj {
    float TotalHP = 0;
    float Attack = 0;      ///< The damage of one hit.
    float CurrentHP = 0;   ///< 0 or less is dead.
    float Speed = 0;       ///< Units a second.
    float SpeedRate = 0;   ///< In a bonus: added percent of speed.
    float AttackRate = 0;  ///< In a bonus: added percent of attack.

    /// Without the two rates.
    static AttrObj Copy(const AttrObj& obj);
    /// What the bonus `obj` is worth on top of this base set. A rate replaces the flat value of the same attribute.
    AttrObj CalculateAttr(const AttrObj& obj) const;
    /// These change only the maximum HP, the attack and the speed.
    void Add(const std::optional<AttrObj>& obj);
    void Remove(const std::optional<AttrObj>& obj);
};

}  // namespace game
