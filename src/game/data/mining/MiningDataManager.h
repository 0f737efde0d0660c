/// The grades of rock.
#pragma once

#include "game/data/table/TableManager.h"

namespace game {

struct MiningData {
    int id = 0;
    int lv = 0;                  ///< The grade; a golden rock has its grade plus `golden_offset`.
    int DropModel = 0;           ///< Chunks from one pile.
    int OreModelValue = 0;       ///< Ore in one chunk.
    int RebirthTime = 0;         ///< Seconds until it rises again at home.
    std::string mModel;          ///< Its template.
    std::string cons;            ///< The level number given to the rock.
    int LvRebirth = 0;           ///< Seconds until it rises again in a battle.
    std::string AdditionalDrop;  ///< An extra drop: "count,percent", or "0".
    TABLE_COLUMNS(id, lv, DropModel, OreModelValue, RebirthTime, mModel, cons, LvRebirth, AdditionalDrop)

    int Key() const { return id; }
    void Derive();

    std::vector<int> AdditionalDropInt;
};

class MiningDataManager : public TableManager<MiningData, MiningDataManager> {
public:
    static constexpr char table[] = "Mining";
    static constexpr int golden_offset = 100;

    RowIndex<int, MiningData> MiningArray;  ///< By grade.

    MiningDataManager();

    /// Rolls for a grade's extra drop; 0 for none.
    int OnAdditionalDropInt(int lv) const;
    /// How many grades there are, not counting the golden ones.
    int PlainGradeCount() const;
};

}  // namespace game
