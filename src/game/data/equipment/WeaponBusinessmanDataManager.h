/// The weapons that freed merchants sell. They are the same in every world.
#pragma once

#include "game/data/table/TableManager.h"

namespace game {

struct WeaponBusinessmanData {
    int id = 0;
    int bid = 0;
    std::string weapModel;  ///< The child of the weapon's "model" that is shown.
    int icon = 0;           ///< The panel's icon, from 1.
    int cost = 0;           ///< In gems.
    int stoneRate = 0;      ///< Multiplies mined ore.
    TABLE_COLUMNS(id, bid, weapModel, icon, cost, stoneRate)

    int Key() const { return id; }
    bool IsUnLock() const;  ///< The merchant has been freed.
    void SetIsUnLock(bool freed) const;
    bool IsBuyed() const;
    void SetIsBuyed(bool bought) const;  ///< Buying also makes it the current one.
    static int CurrentId();              ///< The last one bought; 0 for none.
};

class WeaponBusinessmanDataManager : public TableManager<WeaponBusinessmanData, WeaponBusinessmanDataManager> {
public:
    static constexpr char table[] = "weapon_businessman";

    const RowIndex<int, WeaponBusinessmanData> mMapGroups = IndexByKey();  ///< By `id`.

    /// The ore factor of the last weapon bought; 1 for none.
    int StoneRate() const;
};

}  // namespace game
