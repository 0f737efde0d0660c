/// The levels of the player's weapon.
#pragma once

#include "game/data/table/TableManager.h"

namespace game {

struct WeaponLevelData {
    int level = 0;
    int weaponid = 0;
    std::string coin;  ///< Gold for the next level; `Oncoin` gives it as an amount.
    Amount attack;
    int hp = 0;
    std::string model;  ///< The child of the weapon's "model" that is shown.
    float scale = 0;
    float stoneScale = 0;  ///< The reach.
    Amount stoneRate;      ///< Multiplies mined ore.
    int knapsack = 0;      ///< Rows of six blocks that the backpack gains.
    TABLE_COLUMNS(level, weaponid, coin, attack, hp, model, scale, stoneScale, stoneRate, knapsack)

    int Key() const { return level; }
};

class WeaponLevel1DataManger : public TableManager<WeaponLevelData, WeaponLevel1DataManger> {
public:
    static constexpr char table[] = "weapon_level_1";

    const RowIndex<int, WeaponLevelData> mGroups = IndexByKey();  ///< By `level`.
    const WeaponLevelData* const MaxData = &mItemArray.back();
    bool 武器升级啦 = false;  ///< The weapon has been upgraded and the backpack has yet to grow with it.

    int OnHp(int lv) const { return mGroups[lv].hp; }
    int Onknapsack(int lv) const { return mGroups[lv].knapsack; }
    Amount Oncoin(int lv) const;
    /// The row of the player's level.
    const WeaponLevelData& Current() const;

    Amount 当前武器升级钱() const;  ///< The price of the next weapon level; 0 at the last.
    bool 武器感叹号() const;        ///< The smith's mark: the next weapon is affordable.
    bool 盔甲感叹号() const;        ///< The healer's mark: the next armour is affordable.

    static bool Weapon_plaint();  ///< The smith of this world has not been visited yet.
    static void SetWeapon_plaint(bool shown);

private:
    bool HasNextLevel() const;
};

}  // namespace game
