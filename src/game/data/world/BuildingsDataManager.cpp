/*
 * Decides which building sites of the current world may be offered and remembers which are built.
 * The rows hold only the rules; progress lives in saved values that are looked up on each call.
 * The world listener runs `RefreshData` during construction and after each change of world, and
 * the lookups by name or id rely on the two indexes it fills.
 */
#include "game/data/world/BuildingsDataManager.h"

#include <algorithm>

#include "game/core/time/Timer.h"
#include "game/data/Saved.h"
#include "game/data/world/MainCityDataManager.h"

namespace game {

REGISTER_TABLE(BuildingsDataManager);

namespace {

constexpr float next_sites_delay_seconds = 1;

const SavedInt has_sailed("Buildings_Fight");
const SavedInt has_entered_lair("Buildings_Fight_island_in");

SavedFlag Built(const BuildingsData& row) {
    // Ids start again at 1 in each world, so the key needs the world as well as the id.
    return SavedFlag(World::Suffixed(fmt::format("{}_BuildUnLock", row.id), row.worldId));
}

}  // namespace

bool BuildingsData::IsUnLock() const {
    return Built(*this).Get();
}

void BuildingsData::SetIsUnLock(bool built) const {
    Built(*this).Set(built);
}

bool BuildingsDataManager::GetUnlock(const std::string& name) const {
    const BuildingsData* site = mMapGroups.find(name);
    if (!site) return false;
    if (name == "house") return true;
    // A player who has met monsters needs the healer, wherever the chain stands.
    if (name == "doctor" && World::Index() == World::first && (level() == 1 || island_in() == 1)) return true;

    // `Fight` is compared with a saved 0 or 1: a row with 1 stays shut until the player has
    // sailed, a row with 0 passes.
    if (site->priorityID <= 0 || level() < site->Fight) return false;
    // One built site of the preceding priority is enough, even if several share it. A site of
    // priority 3 opens once any site of priority 2 is built.
    return std::ranges::any_of(mMapGroupss, [site](const auto& other) {
        return other.second->priorityID == site->priorityID - 1 && other.second->IsUnLock();
    });
}

bool BuildingsDataManager::OnBool(const std::string& name, bool b) {
    const BuildingsData& site = mMapGroups[name];
    if (site.IsUnLock()) return true;
    site.SetIsUnLock(true);
    // A site that was already built has returned above, so repeated calls do not announce it
    // again.
    if (b) Timer::After(next_sites_delay_seconds, no_owner, [] { messages::send("RoadBuildingsShow"); });
    return false;
}

bool BuildingsDataManager::是否显示解锁(const std::string& name) const {
    return MainCityDataManager::MainCityData_LV() < mMapGroups[name].HomeLv;
}

int BuildingsDataManager::level() {
    return has_sailed.Get();
}

void BuildingsDataManager::SetLevel(int value) {
    has_sailed.Set(value);
}

int BuildingsDataManager::island_in() {
    return has_entered_lair.Get();
}

void BuildingsDataManager::SetIsland_in(int value) {
    has_entered_lair.Set(value);
}

void BuildingsDataManager::RefreshData() {
    // Both indexes are emptied first, because the next world uses the same ids again and an index
    // refuses a repeated key.
    mMapGroups.clear();
    mMapGroupss.clear();
    for (const BuildingsData& row : mItemArray) {
        if (row.worldId != World::Index()) continue;
        mMapGroups.add(row.name, row);
        mMapGroupss.add(row.id, row);
    }
}

}  // namespace game
