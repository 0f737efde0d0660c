/*
 * Drops lines below the threshold, then sends the others to the platform log with a level prefix.
 */
#include "game/core/logging/GameLog.h"

namespace game {

void GameLog::Write(EDebugLevel level, std::string_view message) {
    if (level < DebugLevel) return;
    switch (level) {
        // The message goes in as an argument, not as the format, so braces in it stay literal.
        case EDebugLevel::Debug: log::info("[DEBUG]--{}", message); break;
        case EDebugLevel::Info: log::info("[INFO]--{}", message); break;
        case EDebugLevel::Warn: log::warning("[WARN]--{}", message); break;
        case EDebugLevel::Error: log::error("[ERROR]--{}", message); break;
        case EDebugLevel::All:
        case EDebugLevel::Exception: break;
    }
}

void GameLog::Write(EDebugLevel level, fmt::string_view format, fmt::format_args args) {
    // Tested before formatting, to spare that work for a dropped line.
    if (level >= DebugLevel) Write(level, fmt::vformat(format, args));
}

}  // namespace game
