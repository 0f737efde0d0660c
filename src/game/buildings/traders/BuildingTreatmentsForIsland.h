/// The healer who may come ashore after a won battle, to sell the next piece of island armour.
#pragma once

#include "game/world/BuildingObj.h"

namespace game {

class BuildingTreatmentsForIsland : public BuildingObj {
public:
    static inline Ref<BuildingTreatmentsForIsland> instance;

    void describe(Fields& fields) override;

    /// Lets her appear; until then she is switched off.
    void SetShow() { object().set_active(true); }
    /// Says one of her four lines.
    void Show(int index);
    void Hide();
    /// Says the line that fits.
    void ShowDiag();
    void 设置圈();  ///< Closes the sales ring, and thanks the buyer.

private:
    void Init() override;
    void EnterRing();
    void LeaveRing();

    Ref<Object> 圈;            ///< The sales ring.
    Ref<Object> 对话框碰撞;    ///< The zone in which she talks.
    Ref<Object> 对话框父节点;  ///< Where her speech bubble ends.
};

}  // namespace game
