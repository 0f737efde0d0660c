/*
 * Registers the table of soldier kinds that its header declares.
 */
#include "game/data/battle/DogfaceDataManager.h"

namespace game {

REGISTER_TABLE(DogfaceDataManager);

}  // namespace game
