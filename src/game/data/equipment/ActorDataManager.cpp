/*
 * Registers the "actor" table, whose rows are looked up by id.
 */
#include "game/data/equipment/ActorDataManager.h"

namespace game {

REGISTER_TABLE(ActorDataManager);

}  // namespace game
