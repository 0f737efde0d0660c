/*
 * Registers the stone_level table, whose rows are keyed by level.
 */
#include "game/data/mining/StoneLevelDataManager.h"

namespace game {

REGISTER_TABLE(StoneLevelDataManager);

}  // namespace game
