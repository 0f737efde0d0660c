/*
 * Serves mine levels, keyed by level and island together, and maintains the upgrade marks of the
 * standing mines. Registering a mine through 矿场 runs 矿场数量, which drops dead references, works out
 * the lowest upgrade price and, outside battle, sets each mine's mark. The saved level is kept per
 * island and limited to the levels that the table has when it is read.
 */
#include "game/data/mining/NewinesDataManager.h"

#include <algorithm>

#include "engine/base/text.h"
#include "game/battle/flow/BattleManger.h"
#include "game/buildings/mines/BuildingNewines.h"
#include "game/data/DataManager.h"
#include "game/data/SavedLevel.h"
#include "game/data/equipment/WeaponLevel1DataManger.h"

namespace game {

REGISTER_TABLE(NewinesDataManager);

void NewinesData::Derive() {
    capacitylong = parse_amount(capacity);
    upgradeCostGoldlong = parse_amount(upgradeCostGold);
}

int NewinesData::MinerSlots() const {
    return static_cast<int>(split(minerInfo, ',').size());
}

// The count of hired miners is also the index of the next price: with one hired, "10,20,30" gives
// 20. Past the last price at() throws, so compare with MinerSlots first, as 砖石 does.
Amount NewinesData::MinerPrice(int hired) const {
    return parse_amount(split(minerValue, ',').at(hired));
}

NewinesDataManager::NewinesDataManager() {
    for (const NewinesData& row : mItemArray) MiningArray.add(PairKey(row.lv, row.landid), row);
}

const NewinesData* NewinesDataManager::GetData(int id, int landid) const {
    const NewinesData* row = MiningArray.find(PairKey(id, landid));
    if (!row) log::info("GetData error");
    return row;
}

static SavedInt LevelOf(int landid) {
    return SavedInt(fmt::format("BuildingNewines_lv{}", landid), 1);
}

int NewinesDataManager::SavedLevel(int landid) const {
    // Probes upwards from level 2 and stops at the first gap, so an island with rows 1, 2 and 4
    // has a highest level of 2.
    int highest = 1;
    while (HasLevel(highest + 1, landid)) ++highest;
    return LevelWithin(LevelOf(landid), 1, highest);
}

void NewinesDataManager::SaveLevel(int landid, int level) {
    LevelOf(landid).Set(level);
}

bool NewinesDataManager::HasLevel(int level, int landid) const {
    return MiningArray.contains(PairKey(level, landid));
}

void NewinesDataManager::矿场(Ref<BuildingNewines> building) {
    // Erasing first keeps a mine that registers again from being listed twice.
    std::erase(mNewines, building);
    mNewines.push_back(building);
    矿场数量();
}

void NewinesDataManager::矿场数量() {
    // This has to come first, because RowOf dereferences each mine in the loop below.
    std::erase_if(mNewines, [](const Ref<BuildingNewines>& mine) { return !mine; });

    std::vector<Amount> prices;
    for (const Ref<BuildingNewines>& mine : mNewines) {
        const NewinesData& row = RowOf(*mine);
        prices.push_back(row.upgradeCostGoldlong);
        // The price has been collected by now, so a battle leaves out just the mark.
        if (BattleManger::isBattle) continue;
        const bool can_upgrade =
            HasLevel(row.lv + 1, row.landid) && DataManager::mAccount->TotalGold() > row.upgradeCostGoldlong;
        mine->武器感叹(can_upgrade || 砖石(mine));
    }
    if (const Amount weapon = WeaponLevel1DataManger::Instance().当前武器升级钱(); weapon > 0) prices.push_back(weapon);
    // With no prices at all the former value stays, since the minimum of an empty list is
    // undefined.
    if (!prices.empty()) 最低升级消耗 = std::ranges::min(prices);
}

Amount NewinesDataManager::矿场最低升级消耗() {
    // Zero counts as not worked out yet. Any other value is returned as it is, even if a mine has
    // gained a level since the last refresh.
    if (最低升级消耗 == 0) 矿场数量();
    return 最低升级消耗;
}

bool NewinesDataManager::砖石(Ref<BuildingNewines> newine) const {
    const int hired = newine->MinerCount();
    // A mine without miners qualifies whatever the player's gems are.
    if (hired == 0) return true;
    const NewinesData& row = RowOf(*newine);
    return hired < row.MinerSlots() && DataManager::mAccount->TotalGemstone() >= row.MinerPrice(hired);
}

const NewinesData& NewinesDataManager::RowOf(const BuildingNewines& mine) const {
    return MiningArray[PairKey(mine.LV(), mine.Island())];
}

}  // namespace game
