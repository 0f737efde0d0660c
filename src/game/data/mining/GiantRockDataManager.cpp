/*
 * Registers the giant-rock table, whose lookups are inline in its class.
 */
#include "game/data/mining/GiantRockDataManager.h"

namespace game {

REGISTER_TABLE(GiantRockDataManager);

}  // namespace game
