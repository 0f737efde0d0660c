/// The player's two armours. Body armour only gives hit points; island armour also decides which suit is worn.
#pragma once

#include <vector>

#include "game/core/prelude.h"

namespace game {

class MonsterObj;
class RTMono;
struct ArmorData;
struct ArmorDataForIsland;

class ArmorObj {
public:
    /// `model` is the row of the "armor" table.
    void Init(const RTMono& mono, int model, MonsterObj& monsterObj);

    const ArmorData* armorData = nullptr;
    Ref<MonsterObj> Owner;
    std::vector<Ref<Object>> Objs;  ///< The suits.
};

class ArmorIslandObj {
public:
    /// Shows the suit of the player's level. `model` is the row of the "armor_island" table.
    void Init(const RTMono& mono, int model, MonsterObj& monsterObj);

    const ArmorDataForIsland* armorData = nullptr;
    Ref<MonsterObj> Owner;
    std::vector<Ref<Object>> Objs;  ///< The suits.
};

}  // namespace game
