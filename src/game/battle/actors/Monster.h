/// An enemy: of a battle's wave, of a lair or of a raid.
#pragma once

#include "game/mining/actors/MonsterObj.h"

namespace game {

struct BattleMonsterInfo;

class Monster : public MonsterObj {
public:
    /// Builds its body at `pos` and starts its tree.
    void Create(int monsterid, int level, Vec3 pos);
    void Create(const BattleMonsterInfo& info, Vec3 pos);
};

}  // namespace game
