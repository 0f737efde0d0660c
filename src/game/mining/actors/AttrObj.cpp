/*
 * Does the arithmetic on attribute sets: CalculateAttr turns a bonus into flat values, which Add
 * puts onto a total and Remove takes off again.
 */
#include "game/mining/actors/AttrObj.h"

namespace game {

AttrObj AttrObj::Copy(const AttrObj& obj) {
    return {.TotalHP = obj.TotalHP, .Attack = obj.Attack, .CurrentHP = obj.CurrentHP, .Speed = obj.Speed};
}

AttrObj AttrObj::CalculateAttr(const AttrObj& obj) const {
    AttrObj worth{.TotalHP = obj.TotalHP, .Attack = obj.Attack, .Speed = obj.Speed};
    // With a base Attack of 40 and an AttackRate of 50, the rate becomes 0.5 and Attack 20; the
    // bonus's own flat Attack is dropped.
    if (obj.AttackRate > 0) {
        worth.AttackRate = obj.AttackRate / 100;
        worth.Attack = worth.AttackRate * Attack;
    }
    if (obj.SpeedRate > 0) {
        worth.SpeedRate = obj.SpeedRate / 100;
        worth.Speed = worth.SpeedRate * Speed;
    }
    return worth;
}

void AttrObj::Add(const std::optional<AttrObj>& obj) {
    if (!obj) return;
    TotalHP += obj->TotalHP;
    Attack += obj->Attack;
    Speed += obj->Speed;
}

void AttrObj::Remove(const std::optional<AttrObj>& obj) {
    if (!obj) return;
    TotalHP -= obj->TotalHP;
    Attack -= obj->Attack;
    Speed -= obj->Speed;
}

}  // namespace game
