/*
 * Clamps a saved number to a table's range on reading.
 */
#include "game/data/SavedLevel.h"

#include "platform/prefs.h"

namespace game {

int LevelWithin(const SavedInt& saved, int lowest, int highest) {
    const int level = saved.Get();
    // The outer max wins: if highest is below lowest, the result is lowest.
    const int nearest = std::max(lowest, std::min(level, highest));
    if (nearest != level) platform::prefs::report_unreadable(saved.Key(), "is out of range");
    return nearest;
}

}  // namespace game
