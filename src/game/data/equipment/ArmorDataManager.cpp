/*
 * Registers the "armor" table, whose rows are looked up by id.
 */
#include "game/data/equipment/ArmorDataManager.h"

namespace game {

REGISTER_TABLE(ArmorDataManager);

}  // namespace game
