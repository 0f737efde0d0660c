/*
 * Keeps the current world number and builds saved keys from it. SetIndex stores its argument
 * unchecked; Index does the checking on each read.
 */
#include "game/data/World.h"

#include "game/data/Saved.h"
#include "game/data/world/WorldDataManager.h"
#include "platform/prefs.h"

namespace game::World {
namespace {

SavedInt SavedIndex() {
    return SavedInt("currentWorldIndex", first);
}

}  // namespace

int Index() {
    const int world = SavedIndex().Get();
    // The first world is accepted without asking the table, as it is also the fallback.
    if (world == first || WorldDataManager::Instance().ContainsItem(world)) return world;
    platform::prefs::report_unreadable(SavedIndex().Key(), "names no world");
    return first;
}

void SetIndex(int world) {
    SavedIndex().Set(world);
}

std::string Suffixed(std::string_view key, int world) {
    return fmt::format("{}{}", key, world);
}

std::string SuffixedAfterFirst(std::string_view key, int world) {
    return world == first ? std::string(key) : Suffixed(key, world);
}

// Existing saves depend on these exact forms: a changed key would no longer find its old value.
std::string PrefixedAfterFirst(std::string_view key, int world) {
    return world == first ? std::string(key) : fmt::format("{}{}", world, key);
}

}  // namespace game::World
