// The shipped tables must have a row for everything that another row, or the game, can ask for.
#include <gmock/gmock.h>

#include "engine/base/text.h"
#include "game/data/ChannelDataManager.h"
#include "game/data/battle/BarracksDataManager.h"
#include "game/data/battle/BattleDataManager.h"
#include "game/data/battle/DogfaceDataManager.h"
#include "game/data/battle/DogfaceLevelDataManager.h"
#include "game/data/battle/MonsterDataManager.h"
#include "game/data/battle/MonsterLandDataManager.h"
#include "game/data/battle/MonsterlevelDataManger.h"
#include "game/data/battle/TowerDataManager.h"
#include "game/data/equipment/ModelDataManager.h"
#include "game/data/equipment/WeaponBusinessmanDataManager.h"
#include "game/data/equipment/WeaponDataManager.h"
#include "game/data/equipment/WeaponLevel1DataManger.h"
#include "game/data/mining/MinerDataManager.h"
#include "game/data/mining/MiningDataManager.h"
#include "game/data/mining/NewinesDataManager.h"
#include "game/data/mining/RareRockDataManager.h"
#include "game/data/world/MainCityDataManager.h"
#include "support/game_test.h"

using namespace game;

namespace {

using ShippedTables = GameTest;

// Follows one kind and level to the rows needed to build that monster: its model, its weapon and
// its values at that level.
void ExpectMonster(int kind, int level) {
    // The helper runs inside long loops, so the trace is what tells which pair a failure belongs
    // to.
    SCOPED_TRACE(PairKey(kind, level));
    const MonsterData& monster = MonsterDataManager::Instance().mGroups[kind];
    EXPECT_TRUE(ModelDataManager::Instance().ContainsItem(monster.model));
    EXPECT_TRUE(WeaponDataManager::Instance().ContainsItem(monster.weapon));
    EXPECT_TRUE(MonsterlevelDataManger::Instance().GetMonsterlevelData(kind, level));
    // The pieces keep the level of the monster that split: kind 5 at level 7 would need rows for 5
    // and for 1, both at level 7. The check is made for all kinds, not just for splitters.
    EXPECT_TRUE(MonsterlevelDataManger::Instance().GetMonsterlevelData(1, level)) << "what a splitter splits into";
}

}  // namespace

TEST_F(ShippedTables, EveryCohortLoads) {
    ChannelDataManager& cohorts = ChannelDataManager::Instance();
    // The regular choice is settled first, and SetChannel then replaces it with each cohort in
    // turn.
    cohorts.GetChannel();
    for (const ChannelData& cohort : cohorts.GetAllItem()) {
        ChannelDataManager::SetChannel(cohort.Name);
        // A cohort can redirect tables to its own variants, so a faulty variant only shows when
        // everything is loaded under that cohort.
        EXPECT_NO_THROW(ITableManager::LoadAll()) << cohort.Name;
    }
}

TEST_F(ShippedTables, EveryWaveAndLairCanBeMade) {
    for (const BattleData& battle : BattleDataManager::Instance().GetAllItem()) {
        // Waves are numbered from zero, so the last one is WaveCount() - 1.
        for (int wave = 0; wave < battle.WaveCount(); ++wave) {
            for (const BattleMonsterInfo& group : battle.GetMonInfo(wave).monsterInfos) {
                ExpectMonster(group.monsterid, group.level);
                EXPECT_THAT(group.pos, testing::AnyOf(1, 2));
            }
        }
    }
    for (const MonsterLandData& lair : MonsterLandDataManager::Instance().GetAllItem()) {
        // Commas separate the monsters, and semicolons the cells of each. For example, 2;5,3;6
        // means kind 2 at level 5 and kind 3 at level 6.
        for (const std::string& monster : split(lair.monster, ',')) {
            const std::vector<int> cells = TableUtil::Ints(monster, ';');
            // An entry without a level makes at() throw, which fails the test instead of reading
            // past the end.
            ExpectMonster(cells.at(0), cells.at(1));
        }
        EXPECT_TRUE(WeaponBusinessmanDataManager::Instance().ContainsItem(lair.wbid));
        EXPECT_TRUE(NewinesDataManager::Instance().HasLevel(1, lair.landId));
    }
}

TEST_F(ShippedTables, DefencesKeepUpWithTheWeapon) {
    for (const WeaponLevelData& weapon : WeaponLevel1DataManger::Instance().GetAllItem()) {
        // The weapon level is itself the key into the barracks and tower tables, so adding a
        // weapon level means extending those tables too.
        const BarracksData& barracks = BarracksDataManager::Instance().MiningArray[weapon.level];
        EXPECT_GE(barracks.hplong, 100);
        EXPECT_GE(TowerDataManager::Instance().OnHp(weapon.level), 100);
        EXPECT_TRUE(DogfaceDataManager::Instance().ContainsItem(barracks.dogfaceid));
        // The model is two steps away: the barracks row gives a level, and the soldier row of that
        // level names the model.
        EXPECT_TRUE(
            ModelDataManager::Instance().ContainsItem(DogfaceLevelDataManager::Instance().mArray[barracks.lv].model));
    }
}

TEST_F(ShippedTables, EveryRockAndMinerHasItsRow) {
    const auto& grades = MiningDataManager::Instance().MiningArray;
    for (const MainCityData& level : MainCityDataManager::Instance().GetAllItem()) {
        for (const int grade : level.weightDict.keys()) {
            // A drawn rock can also be golden, which is looked up at its grade plus the offset, so
            // each grade needs two rows.
            EXPECT_TRUE(grades.contains(grade) && grades.contains(grade + MiningDataManager::golden_offset)) << grade;
        }
        // Grade 0 stands for no rare ore and needs no row.
        EXPECT_TRUE(level.RareOreGrade == 0 || RareRockDataManager::Instance().ContainsItem(level.RareOreGrade));
    }
    for (const NewinesData& mine : NewinesDataManager::Instance().GetAllItem()) {
        for (const int miner : TableUtil::Ints(mine.minerInfo))
            EXPECT_TRUE(MinerDataManager::Instance().ContainsItem(miner));
        // The first slot is free and the last one costs something. Together the two checks also
        // demand at least two slots per mine, because a single slot could not satisfy both.
        EXPECT_EQ(mine.MinerPrice(0), 0);
        EXPECT_GT(mine.MinerPrice(mine.MinerSlots() - 1), 0);
    }
}
