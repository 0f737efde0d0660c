/*
 * Draws a rock's gems by the weights parsed from its grade's odds.
 */
#include "game/data/mining/RareRockDataManager.h"

#include "game/core/util/RandomHelper.h"

namespace game {

REGISTER_TABLE(RareRockDataManager);

int RareRockDataManager::Ondiamond(int lv) const {
    return RandomHelper::GetRanId(MiningArray[lv].weightDict);
}

}  // namespace game
