/*
 * Vibrates the device at once, in patterns or after a number of frames. Requests for the motor
 * pass through `TakeMotor`, which asks the gate, makes sure the host component exists and stops
 * the running pattern. The host outlives scene changes and runs both the pattern routine and the
 * countdown of queued vibrations.
 */
#include "game/core/sound/Vibration.h"

#include "engine/scene/object.h"
#include "platform/device.h"

namespace game {
namespace {

constexpr int queued_milliseconds = 15;
constexpr int default_milliseconds = 400;

}  // namespace

REGISTER_COMPONENT(VibrationBehaviour);

void VibrationBehaviour::on_start() {
    start_routine(CountDown());
}

Routine VibrationBehaviour::CountDown() {
    while (true) {
        co_await end_of_frame();
        // With {1, 3} queued, this frame leaves {0, 2}: one vibration is due and {2} remains. The
        // gate is asked now, not when the vibration was queued.
        for (int& frames : countList) --frames;
        for (auto due = std::erase(countList, 0); due > 0; --due) Vibration::Vibrate(queued_milliseconds);
    }
}

void Vibration::Init() {
    if (vb) return;
    const Ref<Object> host = Object::create("VibrationBehaviour");
    host->keep_across_scenes();
    vb = host->add<VibrationBehaviour>();
}

bool Vibration::TakeMotor() {
    // A closed gate returns before anything is touched; a running pattern notices it by itself
    // before its next entry.
    if (!IsAllowed()) return false;
    Init();
    running_pattern.stop();
    return true;
}

void Vibration::Vibrate(std::int64_t milliseconds) {
    if (TakeMotor()) platform::device::vibrate(milliseconds);
}

void Vibration::Vibrate(std::vector<std::int64_t> pattern, int repeat) {
    if (TakeMotor()) running_pattern = vb->start_routine(PlayPattern(std::move(pattern), repeat));
}

void Vibration::Vibrate() {
    Vibrate(default_milliseconds);
}

void Vibration::Cancel() {
    if (TakeMotor()) platform::device::stop_vibrating();
}

void Vibration::VibrateDelay(std::int64_t, int delayFrame) {
    Init();
    // Anything less would never come due.
    if (delayFrame > 0) vb->countList.push_back(delayFrame);
}

Routine Vibration::PlayPattern(std::vector<std::int64_t> pattern, int repeat) {
    for (std::size_t i = 0; i < pattern.size() && IsAllowed();) {
        // Goes straight to the device, because `Vibrate` would stop the very pattern that is
        // playing.
        if (i % 2 == 1) platform::device::vibrate(pattern[i]);
        co_await real_seconds(static_cast<float>(pattern[i]) / 1000);
        // For {0, 100, 50, 200} and a `repeat` of 2, the first round plays everything, and later
        // ones rest 50 and vibrate 200. With -1 the index stays at the size and the loop ends.
        if (++i == pattern.size() && repeat >= 0) i = repeat;
    }
}

}  // namespace game
