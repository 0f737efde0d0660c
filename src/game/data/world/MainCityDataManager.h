/// The levels of the main house in the current world.
#pragma once

#include "game/data/table/TableManager.h"
#include "game/data/table/Weights.h"
#include "game/data/table/WorldListener.h"

namespace game {

struct MainCityData {
    int id = 0;
    int worldId = 0;
    int lv = 0;
    std::string UpgradeRequiresOre;  ///< Ore to reach this level.
    std::string AdvertisingForOre;   ///< Ore that an ad makes up at this level.
    int RareOreGrade = 0;
    std::string WeightValue;  ///< Odds of the rock grades: "grade,weight;grade,weight".
    TABLE_COLUMNS(id, worldId, lv, UpgradeRequiresOre, AdvertisingForOre, RareOreGrade, WeightValue)

    int Key() const { return id; }
    void Derive() { weightDict = ParseWeights(WeightValue); }

    Weights weightDict;
};

class MainCityDataManager : public TableManager<MainCityData, MainCityDataManager> {
public:
    static constexpr char table[] = "maincity";

    RowIndex<int, MainCityData> MapArray;  ///< By level.

    static int MainCityData_LV();  ///< The house level in the current world; 0 until it is built.
    static void SetMainCityData_LV(int level);
    static bool Home_newhead();  ///< The house still shows its "new" mark.
    static void SetHome_newhead(bool shown);

    /// Whether the house has a next level.
    bool MainCity_N() const;
    /// The ore for the next level.
    Amount Home_Rock() const;
    Amount Home_AdvertisingForOre() const;
    /// The grade of rare rocks; 0 without a house.
    int RareRock() const;
    /// Draws the grade of a new rock.
    int Num_Rand() const;

private:
    void RefreshData();

    WorldListener listener_{[this] { RefreshData(); }};
};

}  // namespace game
