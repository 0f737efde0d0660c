/*
 * Keeps in the save, under keys made from the row id, which merchants are freed and which weapons
 * are bought. The id of the last weapon bought is saved apart and picks the ore factor.
 */
#include "game/data/equipment/WeaponBusinessmanDataManager.h"

#include "game/data/Saved.h"
#include "platform/prefs.h"

namespace game {

REGISTER_TABLE(WeaponBusinessmanDataManager);

namespace {

const SavedInt last_bought("IsBuyedUnLockIndex");

SavedFlag Freed(const WeaponBusinessmanData& row) {
    return SavedFlag(fmt::format("{}_IsWeaponBusinessmanDataUnLock", row.id));
}

SavedFlag Bought(const WeaponBusinessmanData& row) {
    return SavedFlag(fmt::format("{}_IsBuyedUnLock", row.id));
}

}  // namespace

bool WeaponBusinessmanData::IsUnLock() const {
    return Freed(*this).Get();
}

void WeaponBusinessmanData::SetIsUnLock(bool freed) const {
    Freed(*this).Set(freed);
}

bool WeaponBusinessmanData::IsBuyed() const {
    return Bought(*this).Get();
}

void WeaponBusinessmanData::SetIsBuyed(bool bought) const {
    if (bought) last_bought.Set(id);
    Bought(*this).Set(bought);
}

int WeaponBusinessmanData::CurrentId() {
    const int id = last_bought.Get();
    // 0 means that nothing was bought and passes without a report; an id that the table does not
    // have is reported and then also counts as 0.
    if (id == 0 || WeaponBusinessmanDataManager::Instance().ContainsItem(id)) return id;
    platform::prefs::report_unreadable(last_bought.Key(), "names no weapon");
    return 0;
}

int WeaponBusinessmanDataManager::StoneRate() const {
    const WeaponBusinessmanData* weapon = mMapGroups.find(WeaponBusinessmanData::CurrentId());
    return weapon ? weapon->stoneRate : 1;
}

}  // namespace game
