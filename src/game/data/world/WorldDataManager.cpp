/*
 * Works out each world's earnings factor once, at construction, and applies the current world's to
 * amounts.
 */
#include "game/data/world/WorldDataManager.h"

#include "game/data/World.h"

namespace game {

REGISTER_TABLE(WorldDataManager);

WorldDataManager::WorldDataManager() {
    Amount rate = 1;
    for (WorldData& row : mItemArray) {
        // The product runs in file order, so the worlds must be listed in sequence: base rates 1,
        // 3, 2 give 1, 3, 6.
        rate *= row.baseRevenueRate;
        row.revenueRate = rate.to_int();
    }
}

const WorldData& WorldDataManager::GetCurrentWorldData() const {
    return mGroups[World::Index()];
}

Amount WorldDataManager::Revenue(Amount base) {
    return base * Instance().GetCurrentWorldData().revenueRate;
}

}  // namespace game
