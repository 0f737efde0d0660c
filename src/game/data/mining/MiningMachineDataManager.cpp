/*
 * Keeps a saved flag for each world's mining machine and lets it gate the output. The flag's key
 * is made from the current world at every call, so it follows a switch of world.
 */
#include "game/data/mining/MiningMachineDataManager.h"

#include "game/data/Saved.h"
#include "game/data/World.h"

namespace game {

REGISTER_TABLE(MiningMachineDataManager);

namespace {

SavedFlag Built() {
    return SavedFlag(World::Suffixed("MiningMachineData_LV"));
}

}  // namespace

bool MiningMachineDataManager::MiningMachineData_LV() {
    return Built().Get();
}

void MiningMachineDataManager::SetMiningMachineData_LV(bool built) {
    Built().Set(built);
}

Amount MiningMachineDataManager::MiningMachine_Count(int num) const {
    return MiningMachineData_LV() ? MineLevel(MiningArray, num).Output() : 0;
}

}  // namespace game
