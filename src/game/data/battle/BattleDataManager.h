/// The battle levels with their waves and rewards.
#pragma once

#include "game/data/table/TableManager.h"

namespace game {

/// Monsters of one kind within a wave.
struct BattleMonsterInfo {
    int monsterid = 0;
    int level = 0;
    int number = 0;
    int pos = 0;  ///< The spawn point.
};

/// One wave.
struct BattleMonster {
    int time = 0;
    std::vector<BattleMonsterInfo> monsterInfos;
};

struct BattleData {
    int id = 0;             ///< The battle level.
    std::string levelName;  ///< The scene of its map.
    int coin = 0;
    Amount PassReward;        ///< Gold for a victory.
    Amount PassReward1;       ///< Gems for a victory.
    Amount PassReward2;       ///< Ore for a victory.
    std::string num;          ///< The start times of the waves, joined by commas.
    std::string MonsterNum1;  ///< A wave: "kind,level,number,spawn point;...".
    std::string MonsterNum2;
    std::string MonsterNum3;
    std::string MonsterNum4;
    std::string MonsterNum5;
    std::string MonsterNum6;
    TABLE_COLUMNS(id, levelName, coin, PassReward, PassReward1, PassReward2, num, MonsterNum1, MonsterNum2, MonsterNum3,
                  MonsterNum4, MonsterNum5, MonsterNum6)

    int Key() const { return id; }
    /// How many waves `num` lists.
    int WaveCount() const;
    /// A wave, counted from 0.
    BattleMonster GetMonInfo(int index) const;
};

class BattleDataManager : public TableManager<BattleData, BattleDataManager> {
public:
    static constexpr char table[] = "battle";

    const RowIndex<int, BattleData> mGroups = IndexByKey();  ///< By `id`.
    const BattleData* const MaxLevelBattleData = &mItemArray.back();

    /// A missing level is warned about and gives null.
    const BattleData* GetBattleData(int level) const;
};

}  // namespace game
