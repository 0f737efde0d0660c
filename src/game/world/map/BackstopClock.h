/// The play time at home since the last interstitial. Once it reaches the backstop, one may be forced.
#pragma once

#include <cstdint>

#include "game/core/prelude.h"

namespace game {

/// It counts whole seconds of game time, across scenes and restarts.
class BackstopClock {
public:
    static bool IsOutInsterAdTime();
    /// An interstitial was shown: counts from nothing again, toward the later threshold.
    static void 重置保底时间();
    /// Reads the threshold anew.
    static void ResetBaodiTime();

    /// The seconds of the stretches before the running one.
    static std::int64_t 保底时长();
    /// No interstitial has reset the clock yet.
    static bool IsFirstBaodi();

protected:
    static void BeginStretch();
    /// Moves the running stretch into the saved time.
    static void FoldStretch();
    /// In the cohort that has it, asks for an interstitial whenever the backstop is reached, as long as `owner` lives.
    static void WatchBackstop(Owner owner);
    /// Keeps interstitials away for the first while in a world.
    static void ArmIntervalLock();

private:
    static inline int myAdtime = 0;               ///< The threshold.
    static inline std::int64_t 插屏广告时间 = 0;  ///< The game time at which the running stretch began.
};

}  // namespace game
