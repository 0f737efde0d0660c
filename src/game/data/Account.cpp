/*
 * Moves the player's progress between the game and the save, applying the limits of the level
 * tables on the way. Ore lies in two pots, home and battle, and TotalOre and SetTotalOre pick one
 * by the same test, so a read and a write agree while that test holds. BattleOver then joins the
 * battle pot to the home pot.
 */
#include "game/data/Account.h"

#include "engine/assets/assets.h"
#include "engine/base/json.h"
#include "game/battle/boats/BuildingHomeStone.h"
#include "game/battle/flow/BattleManger.h"
#include "game/core/logging/GameLog.h"
#include "game/data/SavedLevel.h"
#include "game/data/equipment/ArmorLeveDataManger.h"
#include "game/data/equipment/ArmorLevelDataForIslandManager.h"
#include "game/data/equipment/WeaponLevel1DataManger.h"
#include "game/panels/traders/PetRewardPage.h"
#include "game/services/analytics/AnalyticDataHelper.h"

namespace game {

JSON_RECORD(AccountData, Name, TotalGem)

namespace {

const SavedInt weapon_level("WeaponData_LV", 1);
const SavedInt armor_level("CorseletData_LV", 1);
const SavedInt island_armor_level("CorseletData_LV_Island", 1);

void StoreLevel(const SavedInt& saved, int level, int cap, AnalyticWeaponID kind) {
    // With 3 saved and a cap of 10, 4 is reported and saved, 2 is saved without a report, and 11
    // changes nothing. The report must precede Set, since it depends on the old level.
    if (level > cap) return;
    if (level > saved.Get()) AnalyticDataHelper::SetWeaponLv(kind, level);
    saved.Set(level);
}

}  // namespace

void Account::Init() {
    const std::string text = assets::text("LocalData/Account");
    GameLog::Debug("Account Json Data {}", text);
    // Name() and TotalGem() take their defaults from here, so before Init they fall back to an
    // empty name and 0.
    mData = from_json_text<AccountData>(text);
}

void Account::BattleOver() {
    SetHomeTotalOre(HomeTotalOre() + battleTotalOrc());
    // Cleared only after its amount has been added above; the other way round the ore would be
    // lost.
    SetBattleTotalOrc(0);
}

void Account::SetBuildObjUnLock(const std::string& key, int level) {
    if (!BattleManger::isBattle) SavedInt(key).Set(level);
}

Amount Account::TotalOre() const {
    return BuildingHomeStone::isNeedShow() ? battleTotalOrc() : HomeTotalOre();
}

void Account::SetTotalOre(Amount value) {
    if (BuildingHomeStone::isNeedShow()) {
        SetBattleTotalOrc(value);
    } else {
        SetHomeTotalOre(value);
    }
}

int Account::FirstEnterGame() const {
    // A mark that is there but unreadable counts as set, or the starting money would replace the player's own.
    const SavedInt mark("FirstEnterGame", 1);
    // Without the Exists test, a new account would read the default of 1 and look as if the money
    // had been granted.
    return mark.Exists() ? mark.Get() : 0;
}

int Account::MyPetCount() const {
    // Kinds count from 0, so the upper bound is one below their number.
    return LevelWithin(SavedInt("mMysterious_MyPetCount"), 0, PetRewardPage::pet_kinds - 1);
}

int Account::WeaponData_LV() const {
    // The upper bound is read from the table on each call, so the table's MaxData must be set by
    // then.
    return LevelWithin(weapon_level, 1, WeaponLevel1DataManger::Instance().MaxData->level);
}

void Account::SetWeaponData_LV(int value) {
    StoreLevel(weapon_level, value, WeaponLevel1DataManger::Instance().MaxData->level, AnalyticWeaponID::武器);
}

int Account::CorseletData_LV() const {
    return LevelWithin(armor_level, 1, ArmorLeveDataManger::Instance().MaxData->level);
}

void Account::SetCorseletData_LV(int value) {
    StoreLevel(armor_level, value, ArmorLeveDataManger::Instance().MaxData->level, AnalyticWeaponID::防具);
}

int Account::CorseletData_LV_Island() const {
    return LevelWithin(island_armor_level, 1, ArmorLevelDataForIslandManager::Instance().MaxData->level);
}

void Account::SetCorseletData_LV_Island(int value) {
    StoreLevel(island_armor_level, value, ArmorLevelDataForIslandManager::Instance().MaxData->level,
               AnalyticWeaponID::新增装备);
}

}  // namespace game
