/*
 * Registers the table of soldier strengths that its header declares.
 */
#include "game/data/battle/DogfaceLevelDataManager.h"

namespace game {

REGISTER_TABLE(DogfaceLevelDataManager);

}  // namespace game
