/*
 * Registers the component and limits the stored bloom passes.
 */
#include "game/panels/debug/GoldFingerManager.h"

#include <algorithm>

namespace game {

REGISTER_COMPONENT(GoldFingerManager);

void GoldFingerManager::SetBloomNumOfPass(int value) {
    constexpr int max_passes = 5;
    // -9 is clamped to -5 and stored as 5.
    SavedInt("bloomNumOfPass").Set(std::abs(std::clamp(value, -max_passes, max_passes)));
}

}  // namespace game
