/*
 * Looks up the percent that a repeated haggle adds to the shop's refusals, in the column that
 * ShopDataManager's patience selects.
 */
#include "game/data/features/ShopData_refuseManager.h"

#include <algorithm>

#include "game/data/features/ShopDataManager.h"

namespace game {

REGISTER_TABLE(ShopData_refuseManager);

int ShopData_refuseManager::Onrefuse(int num) const {
    const ShopData_refuse& attempt = MiningArray[std::min(num, mItemArray.back().id)];
    return to_int(ShopDataManager::IsPatient() ? attempt.refuse1 : attempt.refuse);
}

}  // namespace game
