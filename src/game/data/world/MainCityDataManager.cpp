/*
 * Answers what the main house costs, yields and draws at its current level. The level is a saved
 * value per world, bounded by the number of rows that the world has, and most answers look up that
 * level's row in `MapArray`. Level 0 means no house and has no row, so the methods that read a row
 * deal with it first.
 */
#include "game/data/world/MainCityDataManager.h"

#include <algorithm>

#include "engine/base/text.h"
#include "game/core/util/RandomHelper.h"
#include "game/data/SavedLevel.h"
#include "game/data/mining/MiningDataManager.h"
#include "game/data/world/BuildingsDataManager.h"
#include "game/services/analytics/AnalyticDataHelper.h"

namespace game {

REGISTER_TABLE(MainCityDataManager);

namespace {

const SavedFlag new_mark("Home_newhead", true);

SavedInt HouseLevel() {
    return SavedInt(World::PrefixedAfterFirst("mainCityData_LV"));
}

}  // namespace

int MainCityDataManager::MainCityData_LV() {
    // Not `MapArray`: while the world changes, that may still hold the old one's rows.
    const auto levels = std::ranges::count(Instance().GetAllItem(), World::Index(), &MainCityData::worldId);
    // The number of rows serves as the top level, so a world's levels must run from 1 without
    // gaps.
    return LevelWithin(HouseLevel(), 0, static_cast<int>(levels));
}

void MainCityDataManager::SetMainCityData_LV(int level) {
    // Must come before the save: `MainCityData_LV` reads the saved level, so afterwards a rise
    // could no longer be told. Setting the same or a lower level reports nothing.
    if (level > MainCityData_LV()) AnalyticDataHelper::SetBuildLv(AnalyticBuildID::主屋, level, 0);
    HouseLevel().Set(level);
}

bool MainCityDataManager::Home_newhead() {
    return new_mark.Get();
}

void MainCityDataManager::SetHome_newhead(bool shown) {
    new_mark.Set(shown);
}

bool MainCityDataManager::MainCity_N() const {
    return MainCityData_LV() < MapArray.size();
}

Amount MainCityDataManager::Home_Rock() const {
    const int level = MainCityData_LV();
    // The first house is bought as a building site, so its price stands in the buildings table.
    if (level == 0) return BuildingsDataManager::Instance().OnRock("house");
    // Nothing is for sale at the top; the price of the level below it stands in.
    const int priced = MainCity_N() ? level + 1 : std::max(MapArray.size() - 1, 1);
    // With ten levels, a house at 4 takes the price in row 5 and one at 10 takes row 9. In a world
    // with a single level the lower bound picks row 1.
    return parse_amount(MapArray[priced].UpgradeRequiresOre);
}

Amount MainCityDataManager::Home_AdvertisingForOre() const {
    const int level = MainCityData_LV();
    return level == 0 ? 0 : parse_amount(MapArray[level].AdvertisingForOre);
}

int MainCityDataManager::RareRock() const {
    const int level = MainCityData_LV();
    return level == 0 ? 0 : MapArray[level].RareOreGrade;
}

int MainCityDataManager::Num_Rand() const {
    const int level = MainCityData_LV();
    if (level == 0) return 1;
    // The drawn grade is capped by the number of plain grades: with five of them, a draw of 7
    // gives 5.
    return std::min(RandomHelper::GetRanId(MapArray[level].weightDict),
                    MiningDataManager::Instance().PlainGradeCount());
}

void MainCityDataManager::RefreshData() {
    // Levels repeat from world to world, so the old world's rows must go before the new ones are
    // added.
    MapArray.clear();
    for (const MainCityData& row : mItemArray) {
        if (row.worldId == World::Index()) MapArray.add(row.lv, row);
    }
}

}  // namespace game
