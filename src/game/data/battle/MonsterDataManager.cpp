/*
 * Registers the table of monster kinds that its header declares.
 */
#include "game/data/battle/MonsterDataManager.h"

namespace game {

REGISTER_TABLE(MonsterDataManager);

}  // namespace game
