/*
 * Fills log formats, stamps them with the time and picks the platform log's level. A call on
 * `Util` goes to the logger plugged in there; `LoggerEngine` leads back to `Util::EngineLog`,
 * which does the writing. `AssertLog` takes that same path, while `Assert` throws instead.
 */
#include "game/core/logging/Logger.h"

#include "game/core/time/DateTime.h"

namespace game::Zorvi {
namespace {

std::string TimeStamp() {
    const DateTime now = DateTime::Now();
    const auto date = now.Date();
    // Four digits of the second's fraction: 7.0625 seconds give 625, padded to ".0625".
    const int fraction = to_int((now.seconds - std::floor(now.seconds)) * 10000);
    return fmt::format("[{:02}:{:02}:{:02}.{:04}]", date.hour, date.minute, date.second, fraction);
}

}  // namespace

void LoggerEngine::Log(LogType type, std::string_view format, const Arguments& args) {
    Util::EngineLog(type, format, args);
}

void Util::EngineLog(LogType type, std::string_view format, const Arguments& args) {
    const std::string line = TimeStamp() + FormatToText(format, args);
    switch (type) {
        case LogType::Log: log::write(log::Level::info, line); break;
        case LogType::Error: log::write(log::Level::error, line); break;
        case LogType::Warning: log::write(log::Level::warning, line); break;
    }
}

std::string Util::FormatToText(std::string_view format, const Arguments& args) {
    // Ready messages come this way with no arguments, so braces in them are never parsed.
    if (args.empty()) return std::string(format);
    try {
        return format_text_list(format, args);
    } catch (const TextError& error) {
        // A bad format becomes the logged text, so the mistake shows in the log and does not stop
        // the caller.
        return fmt::format("String [{}] Format Exception:{}", format, error.what());
    }
}

void Util::Log(const std::exception& e, std::string_view text, LogType type,
               const std::vector<std::pair<std::string, std::string>>& data) {
    std::string details;
    for (const auto& [key, value] : data) details += fmt::format(" Key:{} Value:{}", key, value);
    Log(fmt::format("{} {}{}", text, e.what(), data.empty() ? "" : " Other Info:[" + details + "]"), type);
}

void Util::AssertLog(bool comparison, const std::function<std::string()>& errorDetail) {
    // The detail is built only on failure, so costly descriptions are free while the condition
    // holds.
    if (!comparison && errorDetail) LogError(errorDetail());
}

void Util::AssertLog(bool condition, std::string_view format, const Arguments& args) {
    if (!condition) LogError(format, args);
}

void Util::Assert(bool condition, std::string_view format, const Arguments& args) {
    if (!condition) throw std::logic_error(FormatToText(format, args));
}

}  // namespace game::Zorvi
