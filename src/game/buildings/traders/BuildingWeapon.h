/// The smithy. A weapon that is bought here drops in front of it, and counts once the player has picked it up.
#pragma once

#include "game/buildings/OreSite.h"

namespace game {

class BuildingWeapon : public OreSite {
public:
    static inline Ref<BuildingWeapon> Instance;

    void describe(Fields& fields) override;

    Amount Weapon_Num() const { return Remaining(); }
    bool Weapon_lv() const { return IsBuilt(); }
    /// Takes one poured batch.
    void On_Weapon(Amount golg_num) { TakeOre(golg_num); }
    /// Shows the exclamation mark while the next weapon can be paid for.
    void 武器感叹();
    /// The guide's way to open the panel.
    void Onshow() { OpenPanel(); }

    /// The level of the weapon that lies here; 0 for none. Saved.
    int DropWeaponLevel() const { return SavedDrop().Get(); }
    void SetDropWeaponLevel(int level) { SavedDrop().Set(level); }
    /// Drops the weapon of the next level or, with `isInit`, the one that the save still owes.
    void DropWeapon(bool isInit);
    /// Gives the player the level of the weapon that lies here, unless he has a better one by now.
    void CommitDroppedLevel() const;

private:
    const SitePlan& Plan() const override;
    void Init() override;
    void on_destroy() override;
    void LayOutBuilt() override;
    Routine MoveToPosition() override;
    Routine FinishBuild() override;
    void EnterBuilt() override;
    void ShowPanel() override;
    void HidePanel() override;

    SavedInt SavedDrop() const { return SavedInt(NumberedWorldKey("DropWeaponLevel")); }
    void PickUpWeapon();
    void RemovePickup();

    Ref<Object> SpecialEffects;  ///< The forge's smoke and sparks.
    Ref<Object> Body_IdleObj;    ///< The smith.
    Ref<Object> 感叹号;          ///< The exclamation mark.
    Ref<Object> CurrentWeaponObj;
};

}  // namespace game
