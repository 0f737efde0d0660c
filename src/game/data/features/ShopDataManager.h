/// The qualities of the shop's offers when haggling.
#pragma once

#include "game/data/table/TableManager.h"

namespace game {

struct ShopData {
    int id = 0;
    int ratio = 0;    ///< Ore for one gold.
    int quality = 0;  ///< The grade shown.
    int first = 0;    ///< Its weight in a draw.
    int refuse = 0;   ///< Percent of haggles refused.
    int refuse1 = 0;  ///< The same while the mining machine is young.
    TABLE_COLUMNS(id, ratio, quality, first, refuse, refuse1)

    int Key() const { return id; }
};

class ShopDataManager : public TableManager<ShopData, ShopDataManager> {
public:
    static constexpr char table[] = "Shop";

    const RowIndex<int, ShopData> MiningArray = IndexByKey();  ///< By `id`.

    /// Draws among all qualities.
    int Num_Rand() const;
    /// Draws among the qualities below `id`.
    int On_Rand(int id) const;
    /// Draws among the first seven qualities, but gives at most `id`.
    int On_Rand_You(int id) const;
    /// The percent of haggles refused at a quality.
    int Onrefuse(int num) const;

    /// The shop is more patient until the mining machine reaches level 4.
    static bool IsPatient();

private:
    int DrawUpTo(int last) const;
};

}  // namespace game
