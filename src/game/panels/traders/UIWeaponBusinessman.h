/// The freed merchant's offer: a weapon that multiplies the ore mined.
#pragma once

#include "game/panels/traders/GemOfferPanel.h"

namespace game {

class BuildingWeaponBusinessman;
struct WeaponBusinessmanData;

class UIWeaponBusinessman : public Panel<UIWeaponBusinessman, GemOfferPanel> {
public:
    /// Opens it with that weapon.
    void OnShow(const WeaponBusinessmanData& data);
    void OnAdRewarded() override;

    Ref<BuildingWeaponBusinessman> businessman;  ///< The merchant who opened it.

private:
    void Show() override;
    void UpdatedParameter();
    /// What the weapon does.
    std::string OnDescribe() const;
    void BuyWithGems() override;

    const WeaponBusinessmanData* weaponBusinessmanData = nullptr;
};

}  // namespace game
