/// A hired miner, who works the island of a new mine on his own.
#pragma once

#include "engine/base/amount.h"
#include "game/mining/actors/MonsterObj.h"

namespace game {

class MinerGameInTheOre;

class Miner : public MonsterObj {
public:
    /// The ore that one of his chunks is worth.
    Amount Rate() const;
    bool GetIsFull() const;

    Ref<MinerGameInTheOre> minerGameInTheOre;  ///< His bag.
};

}  // namespace game
