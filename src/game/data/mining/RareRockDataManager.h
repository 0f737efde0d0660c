/// The grades of rare rock.
#pragma once

#include "game/data/table/TableManager.h"
#include "game/data/table/Weights.h"

namespace game {

struct RareRockData {
    int id = 0;  ///< The grade.
    int lv = 0;
    int count = 0;        ///< Hits to break it.
    int gold = 0;         ///< Pieces that it releases.
    int RebirthTime = 0;  ///< Seconds until it rises again.
    std::string diamond;  ///< Odds of its gems: "gems,weight;gems,weight".
    TABLE_COLUMNS(id, lv, count, gold, RebirthTime, diamond)

    int Key() const { return id; }
    void Derive() { weightDict = ParseWeights(diamond); }

    Weights weightDict;
};

class RareRockDataManager : public TableManager<RareRockData, RareRockDataManager> {
public:
    static constexpr char table[] = "RareRock";

    const RowIndex<int, RareRockData> MiningArray = IndexByKey();  ///< By `id`.

    /// Draws the gems of one rock.
    int Ondiamond(int lv) const;
    /// The hits that it takes.
    int On_Gold(int lv) const { return MiningArray[lv].count; }
};

}  // namespace game
