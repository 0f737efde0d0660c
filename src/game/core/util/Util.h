/// Log lines without a prefix, and a few odds and ends.
#pragma once

#include "game/core/prelude.h"
#include "game/core/time/DateTime.h"

namespace game {

struct Util {
    template <class... Args>
    static void Log(fmt::format_string<Args...> format, Args&&... args) {
        log::info(format, std::forward<Args>(args)...);
    }
    template <class... Args>
    static void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
        log::warning(format, std::forward<Args>(args)...);
    }
    template <class... Args>
    static void LogError(fmt::format_string<Args...> format, Args&&... args) {
        log::error(format, std::forward<Args>(args)...);
    }

    /// Whether `time0` lies on a later calendar day than `time1`.
    static bool IsNewerDay(DateTime time0, DateTime time1);

    static std::string CurrentDeviceModel();
    /// The binary digits of a positive number; 0 for any other.
    static int GetBinaryBitNum(int number);
    /// Moves an object under `parent` and resets its local placement.
    static void SetTransformToParent(const Ref<Object>& tf, const Ref<Object>& parent);
    /// For every particle system on or below the object.
    static void ModifyParticleSystemDuration(const Ref<Object>& obj, float time);

    /// Keeps a score from standing in memory as it is shown.
    static int CodeIntData(int score) { return to_int(score * 10.0 + 5); }
    static int DecodeIntData(int score) { return to_int((score - 5.0) / 10); }
};

}  // namespace game
