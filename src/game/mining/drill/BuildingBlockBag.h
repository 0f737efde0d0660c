/// The drill's load bed: stones pile up in it layer by layer, and become ore when the player alights.
#pragma once

#include <array>
#include <vector>

#include "engine/base/amount.h"
#include "game/world/BuildingObj.h"

namespace game {

class BuildingBlockStone;

/// Its children are the slots of the first layer.
class BuildingBlockBag : public BuildingObj {
public:
    static inline Ref<BuildingBlockBag> Instance;
    static constexpr int objIndxMax = 36;  ///< Slots in a layer.

    bool isStoneEnterBag = false;  ///< It is unloading.

    /// Reserves the next slot.
    Ref<Object> GetTranPoint();
    /// Settles a stone in its slot.
    static void SetBag(const Ref<Object>& obj, const Ref<Object>& target);
    /// Throws every stone to the player.
    void PushPlayerBag() { start_routine(EPushPlayerBag()); }

    /// Settles what a new stone of that value pays when it lands, and saves that as owed in the same step: a run
    /// that ends before the stone lands leaves the ore to the next.
    Amount Settle(float value);

    /// Whether that entry of the blocks' drop table may drop now. A yes holds the next one back for a while.
    bool ClaimDrop(int drop);

private:
    void Init() override;
    Routine EPushPlayerBag();
    void Throw(const Ref<BuildingBlockStone>& stone, const Ref<Object>& slot);
    static void Land(Amount ore);
    static Amount OrePerPayment();

    std::vector<Ref<Object>> ObjList;  ///< The slots.
    int objIndx = 0;                   ///< The next to fill.
    float StoneValue = 0;              ///< Value of stones made and not yet paid out.
    std::array<bool, 3> 是否掉落{};    ///< A prop of that kind has dropped lately.
};

}  // namespace game
