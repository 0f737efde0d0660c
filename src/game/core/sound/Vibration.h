/// Shakes the device, while the player's setting allows it.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/prelude.h"

namespace game {

/// Counts frames down to the short vibrations that were queued.
class VibrationBehaviour : public Component {
public:
    std::vector<int> countList;  ///< Frames left, in the order queued.

protected:
    void on_start() override;

private:
    Routine CountDown();
};

class Vibration {
public:
    /// The gate, asked before every use of the motor. While it is unset, nothing vibrates.
    static inline std::function<bool()> enabled;

    static void Init();
    static void Vibrate(std::int64_t milliseconds);
    /// `pattern` holds milliseconds of rest and of vibration in turn. It goes on from the index `repeat` until it is
    /// cancelled or replaced, or runs once when that is -1.
    static void Vibrate(std::vector<std::int64_t> pattern, int repeat);
    /// For a default length.
    static void Vibrate();
    static void Cancel();
    /// Queues a short vibration, whatever `milliseconds` says. A `delayFrame` of 1 is the end of this frame.
    static void VibrateDelay(std::int64_t milliseconds, int delayFrame);

private:
    static bool IsAllowed() { return enabled && enabled(); }
    /// Asks the gate and, if it is open, ends the pattern under way.
    static bool TakeMotor();
    static Routine PlayPattern(std::vector<std::int64_t> pattern, int repeat);

    static inline Ref<VibrationBehaviour> vb;
    static inline RoutineHandle running_pattern;
};

}  // namespace game
