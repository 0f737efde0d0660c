/// The developer's saved switches.
#pragma once

#include "game/core/MonoSingleton.h"
#include "game/data/Saved.h"

namespace game {

// Each setting is a static pair over a saved value, with no copy kept in the object, so a change
// is seen by the next read and no instance is needed.
class GoldFingerManager : public MonoSingleton<GoldFingerManager> {
public:
    /// Rewards are paid without an ad.
    static bool removeAD() { return SavedFlag("removeAD").Get(); }
    static void SetRemoveAD(bool value) { SavedFlag("removeAD").Set(value); }

    // Reader and writer must spell the key alike, or the switch would be read from another place
    // than it was written to.
    static bool bloom() { return SavedFlag("bloommmm").Get(); }
    static void SetBloom(bool value) { SavedFlag("bloommmm").Set(value); }
    // 3 is the value until one is saved.
    static int bloomNumOfPass() { return SavedInt("bloomNumOfPass", 3).Get(); }
    /// Drops the sign, and stores 5 at most.
    static void SetBloomNumOfPass(int value);

    static bool showFps() { return SavedFlag("showFps").Get(); }
    static void SetShowFps(bool value) { SavedFlag("showFps").Set(value); }
    static int FPSMin() { return SavedInt("FPSMin", 58).Get(); }
    // Stored as given, without limits.
    static void SetFPSMin(int value) { SavedInt("FPSMin").Set(value); }

    static int ColorRingParticleEmissionRateOverTime() { return SavedInt(emission_rate_key, 45).Get(); }
    static void SetColorRingParticleEmissionRateOverTime(int value) { SavedInt(emission_rate_key).Set(value); }

private:
    static constexpr char emission_rate_key[] = "ColorRingParticleEmissionRateOverTime";
};

}  // namespace game
