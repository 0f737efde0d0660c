/*
 * Answers what the player's weapon level costs and whether the smith's and healer's marks show.
 * Levels and gold come from the account, prices from the level tables.
 */
#include "game/data/equipment/WeaponLevel1DataManger.h"

#include "engine/base/text.h"
#include "game/data/DataManager.h"
#include "game/data/World.h"
#include "game/data/equipment/ArmorLeveDataManger.h"

namespace game {

REGISTER_TABLE(WeaponLevel1DataManger);

namespace {

SavedFlag SmithMark() {
    // The key depends on the world, so each world's smith has a mark of its own.
    return SavedFlag(World::Suffixed("Weapon_plaint"));
}

}  // namespace

Amount WeaponLevel1DataManger::Oncoin(int lv) const {
    return parse_amount(mGroups[lv].coin);
}

const WeaponLevelData& WeaponLevel1DataManger::Current() const {
    return mGroups[DataManager::mAccount->WeaponData_LV()];
}

Amount WeaponLevel1DataManger::当前武器升级钱() const {
    return HasNextLevel() ? Oncoin(DataManager::mAccount->WeaponData_LV()) : 0;
}

bool WeaponLevel1DataManger::武器感叹号() const {
    // The price is 0 at the last level, which would look affordable, so HasNextLevel is tested
    // first.
    return HasNextLevel() && DataManager::mAccount->TotalGold() >= 当前武器升级钱();
}

bool WeaponLevel1DataManger::盔甲感叹号() const {
    const Account& account = *DataManager::mAccount;
    const ArmorLeveDataManger& armor = ArmorLeveDataManger::Instance();
    return account.CorseletData_LV() < armor.GetAllCount() && account.TotalGold() >= armor.UpgradePrice();
}

bool WeaponLevel1DataManger::Weapon_plaint() {
    return SmithMark().Get();
}

void WeaponLevel1DataManger::SetWeapon_plaint(bool shown) {
    SmithMark().Set(shown);
}

bool WeaponLevel1DataManger::HasNextLevel() const {
    // Takes the count as the last level, so levels must run from 1 without gaps: with a count of
    // 10, level 9 has a next one and level 10 has none.
    return DataManager::mAccount->WeaponData_LV() < GetAllCount();
}

}  // namespace game
