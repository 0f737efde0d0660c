/// What monsters and soldiers share: a weapon and a gait from the tables, and a tree that does the deciding.
#pragma once

#include "game/mining/actors/MonsterObj.h"

namespace game {

class Fighter : public MonsterObj {
public:
    void DeadBefore() override;

protected:
    /// The `weapon` column of the "monster" and "dogface" tables. Any other value is unarmed.
    enum WeaponKind { pickaxe = 1, bow, sword };

    /// Full HP and the damage of one hit.
    void SetStrength(float hp, float attack);
    /// A swung weapon's row is its kind; a bow's is `bow_id`.
    void TakeWeapon(int kind, int bow_id);
    void SetPace(float speed, float attack_speed);
    /// Tells the tree how far it sees, how close it walks up to a target, and from where it strikes.
    void SetRanges(float sight, float arrive, float attack);
};

}  // namespace game
