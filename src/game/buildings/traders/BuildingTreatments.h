/// The healer, who sells a full heal and body armour for gold.
#pragma once

#include "game/buildings/OreSite.h"

namespace game {

class BuildingTreatments : public OreSite {
public:
    static inline Ref<BuildingTreatments> Instance;

    void describe(Fields& fields) override;

    Amount Treatments_Num() const { return Remaining(); }
    bool Treatments_lv() const { return IsBuilt(); }
    /// Takes one poured batch.
    void On_Treatments(Amount golg_num) { TakeOre(golg_num); }
    /// Shows the exclamation mark while the next armour can be paid for.
    void 武器感叹();
    /// The guide's way to open the panel.
    void Onshwo() { OpenPanel(); }

private:
    const SitePlan& Plan() const override;
    void Init() override;
    Routine MoveToPosition() override;
    void ShowPanel() override;
    void HidePanel() override;

    Ref<Object> 感叹号;  ///< The exclamation mark.
};

}  // namespace game
