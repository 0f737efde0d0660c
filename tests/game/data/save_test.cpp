/*
 * Checks what the player's progress looks like in the preferences and after a restart. Values are
 * set through the account and the feature managers, then read back as stored text or through
 * managers built anew. Damaged text is also stored directly to see what loading keeps.
 */
#include <gmock/gmock.h>

#include "game/battle/boats/BuildingHomeStone.h"
#include "game/battle/flow/BattleManger.h"
#include "game/data/DataManager.h"
#include "game/data/equipment/WeaponBusinessmanDataManager.h"
#include "game/data/equipment/WeaponLevel1DataManger.h"
#include "game/data/features/CollectorDataManager.h"
#include "game/data/features/PetDataManager.h"
#include "game/data/features/SubmarineDataManager.h"
#include "platform/prefs.h"
#include "support/game_test.h"

using namespace game;
using testing::ElementsAre;
namespace prefs = platform::prefs;

namespace {

class Save : public GameTest {
protected:
    Save() { DataManager::InitAllData(); }
    // The pointer is followed on each call, so no test holds on to an account across a restart.
    static Account& account() { return *DataManager::mAccount; }
};

}  // namespace

TEST_F(Save, CurrenciesLevelsAndFlagsSurviveARestart) {
    // This is 2^53 + 1, which a double cannot hold, so any detour through floating point would
    // change the last digit.
    account().SetTotalGold(9'007'199'254'740'993);
    account().SetWeaponData_LV(4);
    DataManager::SetIsFirstUnloadRoad(false);
    WeaponBusinessmanDataManager::Instance().mMapGroups[2].SetIsBuyed(true);
    EXPECT_FALSE(DataManager::IsNoFirstGame());
    EXPECT_FALSE(DataManager::IsNoFirstGame()) << "for the whole first run";

    quit_and_reopen();
    EXPECT_EQ(prefs::get_string("TotalGold"), "9007199254740993");
    EXPECT_EQ(account().TotalGold(), 9'007'199'254'740'993);
    EXPECT_EQ(account().WeaponData_LV(), 4);
    EXPECT_FALSE(DataManager::IsFirstUnloadRoad());
    // The value is the day of the year: 304 days up to the end of October, plus 14.
    EXPECT_EQ(prefs::get_int("is_first_game"), 318) << "14 November";
    EXPECT_EQ(WeaponBusinessmanData::CurrentId(), 2);
}

TEST_F(Save, TheBattlePotIsKeptApartUntilItIsCollected) {
    account().SetTotalOre(100);
    BuildingHomeStone::SetIsNeedShow(true);
    account().SetTotalOre(account().TotalOre() + 7);
    // The 7 ore won while the flag is set go to the pot, and the home store keeps its 100 until
    // BattleOver adds them up to 107.
    EXPECT_EQ(account().HomeTotalOre(), 100);

    BuildingHomeStone::SetIsNeedShow(false);
    account().BattleOver();
    EXPECT_EQ(account().TotalOre(), 107);
    EXPECT_EQ(prefs::get_string("battleTotalOrc"), "0");

    BattleManger::isBattle = true;
    account().SetBuildObjUnLock("tower", 1);
    // Unlocks made during a battle must not reach the preferences.
    EXPECT_FALSE(prefs::has("tower"));
}

TEST_F(Save, TheLastWeaponLevelEndsTheUpgrades) {
    const auto& weapons = WeaponLevel1DataManger::Instance();
    const int last = weapons.MaxData->level;
    account().SetWeaponData_LV(last - 1);
    account().SetTotalGold(weapons.当前武器升级钱() - 1);
    EXPECT_FALSE(weapons.武器感叹号());
    account().SetTotalGold(weapons.当前武器升级钱());
    EXPECT_TRUE(weapons.武器感叹号());

    account().SetWeaponData_LV(last);
    // A level past the last row is not taken over, so later lookups by level still find a row.
    account().SetWeaponData_LV(last + 1);
    account().SetTotalGold(Amount::max());
    EXPECT_EQ(account().WeaponData_LV(), last);
    EXPECT_EQ(weapons.当前武器升级钱(), 0);
    // At the last level the price is 0, which any balance covers, so affordability alone must not
    // raise the sign.
    EXPECT_FALSE(weapons.武器感叹号());
}

TEST_F(Save, WhatCannotBeReadIsLoggedAndLeftOut) {
    prefs::set_string("TotalGold", "12x");
    prefs::set_string("BuildingPetlist",
                      R"({"name":;{"name":"pet_02","lv":3,"id":1};{"name":"yeti"};{"name":"pet_01")");
    prefs::set_string("BuildingCollector", R"([];{"name":"hat","id":1,"解锁":2};)");
    // Ids 1 and 3 are kept. The valid 2 is left out because it has no semicolon after it, unlike
    // the entries of a list the game saves.
    prefs::set_string("Building_Submarine", "1;x;77;3;2");

    EXPECT_EQ(account().TotalGold(), 0);
    EXPECT_THAT(PetDataManager().mPet.keys(), ElementsAre("pet_02"));
    EXPECT_THAT(CollectorDataManager().mCollector.keys(), ElementsAre("hat"));
    EXPECT_THAT(SubmarineDataManager().mCollector, ElementsAre(1, 3));
    // The total covers all four stores, so it can only be taken after each has been loaded once.
    EXPECT_EQ(logged.take_warnings().size(), 6u);
}

TEST_F(Save, APetThatIsWonAgainGainsALevel) {
    PetDataManager pets;
    pets.OnAddPet("pet_03", 1, 2);
    pets.OnAddPet("pet_01", 1, 0);
    // A repeated win raises the level from 1 to 2 and ignores the level and id passed with it. The
    // pet also keeps its place in the list, ahead of pet_01.
    pets.OnAddPet("pet_03", 9, 9);
    quit_and_reopen();
    EXPECT_EQ(prefs::get_string("BuildingPetlist"),
              R"({"name":"pet_03","lv":2,"id":2};{"name":"pet_01","lv":1,"id":0};)");
    EXPECT_EQ(PetDataManager().mPet.at("pet_03").lv, 2);
}

TEST_F(Save, APieceThatWasSeenIsNeverNewAgain) {
    CollectorDataManager album;
    album.OnAddCollector("stele", 3, Collector::listed);
    // An entry that is merely listed does not count as owned. Winning the piece is what makes it
    // new.
    EXPECT_FALSE(album.是否获得过此物体("文明", 3));
    album.获得宝藏碎片("文明", 3);
    EXPECT_TRUE(album.循环数据());
    album.OnAddCollector("stele", 3, Collector::seen);
    // The piece is already marked as seen, so winning it again must not bring the new mark back
    // after the restart.
    album.获得宝藏碎片("文明", 3);
    album.保存是否获得奖励("stele");

    quit_and_reopen();
    EXPECT_FALSE(CollectorDataManager().循环数据());
    EXPECT_TRUE(CollectorDataManager().是否获得过此物体("文明", 3));
    EXPECT_EQ(prefs::get_int("stele_解锁_3"), 1);
}
