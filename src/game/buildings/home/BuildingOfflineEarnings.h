/// Notes when the player leaves, and offers ore for the time away when they return. It has no looks.
#pragma once

#include "game/data/Saved.h"
#include "game/world/BuildingObj.h"

namespace game {

class BuildingOfflineEarnings : public BuildingObj {
public:
    void describe(Fields& fields) override;

    /// The check at the first world load of a run.
    void OnShow();
    /// Offers what the time since the player left has earned, if anything.
    void OnHad();

    static Amount OreAMinute();
    /// The minutes that an absence is paid for.
    static Amount PaidMinutes(Amount seconds_away);

private:
    void Init() override { OnShow(); }
    void on_pause(bool paused) override;
    void update() override;
    void OnSave() override;

    SavedTime OfflineEarnings_time() const;  ///< When the player left, or in play the last minute noted; 0 if never.
    Amount SecondsAway() const;

    std::int64_t longcoin = 0;  ///< Gold that is handed to the panel with each offer.
    double saved_at_ = -1;      ///< The step time of the last note of the leave time; below 0: the next step notes it.
};

}  // namespace game
