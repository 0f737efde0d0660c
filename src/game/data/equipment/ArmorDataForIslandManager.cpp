/*
 * Registers the "armor_island" table, whose rows are looked up by id.
 */
#include "game/data/equipment/ArmorDataForIslandManager.h"

namespace game {

REGISTER_TABLE(ArmorDataForIslandManager);

}  // namespace game
