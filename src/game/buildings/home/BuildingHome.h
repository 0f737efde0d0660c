/// The main house: the first building of every world, whose level opens the others.
#pragma once

#include <vector>

#include "game/buildings/OreSite.h"

namespace game {

class BuildingHome : public OreSite {
public:
    static inline Ref<BuildingHome> Instance;

    int excavate = 6;  ///< Rocks still to finish before the next prop drops.

    void describe(Fields& fields) override;

    bool IsBuilt() const override;
    Amount Remaining() const override;
    /// Takes one poured batch or, with `b`, plays the upgrade that the panel is about to make.
    void On_Home(Amount golg_num, bool b);
    /// Rolls `excavate` anew.
    void OnAnd();
    /// Shows the exclamation mark while an upgrade can be paid for.
    void 升级感叹();
    void onhomeEnter();

    /// Which of the three looks the house has at its present level.
    static int Look();

private:
    const SitePlan& Plan() const override;
    void Init() override;
    void on_destroy() override;
    void SeedCost() override {}  // An unsaved cost reads as the table's.
    void SaveBuilt() override;
    void TellGuide(Amount remaining) override;
    Routine FinishBuild() override;
    void ShowPanel() override;
    void HidePanel() override;

    void LoadCoinMethod();      ///< Shows the look of the present level.
    void 设置触发碰撞();        ///< Watches the edge of this world's home island.
    Routine MoveToPosition1();  ///< Swaps the look after an upgrade.

    Ref<Object> 感叹号;                      ///< The exclamation mark.
    Ref<Object> 触发碰撞;                    ///< Holds the home island's bounds, one child for each world.
    std::vector<Ref<Object>> Home_ObjCount;  ///< The three looks.
    Ref<Object> EffHome;
};

}  // namespace game
