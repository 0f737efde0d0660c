/*
 * Registers the miner table, whose rows need no derived values.
 */
#include "game/data/mining/MinerDataManager.h"

namespace game {

REGISTER_TABLE(MinerDataManager);

}  // namespace game
