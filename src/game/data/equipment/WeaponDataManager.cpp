/*
 * Registers the "weapon" table, whose rows are looked up by id.
 */
#include "game/data/equipment/WeaponDataManager.h"

namespace game {

REGISTER_TABLE(WeaponDataManager);

}  // namespace game
