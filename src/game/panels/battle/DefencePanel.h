/// The upgrade panel of a tower or barracks. Their level is that of the player's weapon, so an upgrade does not raise
/// it: it brings the building's saved figures up to that level.
#pragma once

#include <string>
#include <vector>

#include "game/panels/UpgradePanel.h"

namespace game {

class DefencePanel : public UpgradePanel {
public:
    void Show() override;

protected:
    virtual int RowCount() const = 0;
    /// The row that the figures are compared with: the next, or at the top the present one.
    int NextLevel() const;
    static std::string LevelLine();
    /// Writes the entries of "说明", in order.
    void OnTitle(const std::vector<std::string>& figures) const;

private:
    bool CanUpgrade() const override;
    /// The interstitial comes with the payment, and none after the closing.
    void OnPayButton() override;
};

}  // namespace game
