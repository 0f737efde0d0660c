/// The utility library's pluggable logger: time-stamped lines and assertions. Formats are filled at run time ("{0}").
#pragma once

#include "engine/base/text.h"
#include "game/core/prelude.h"

namespace game::Zorvi {

enum class LogType { Log, Error, Warning };
using Arguments = std::vector<TextArgument>;

class ILogger {
public:
    virtual ~ILogger() = default;
    virtual void Log(LogType type, std::string_view format, const Arguments& args) = 0;
};

class LoggerNull : public ILogger {
public:
    void Log(LogType, std::string_view, const Arguments&) override {}
};

/// Writes to the game's log, with the local time of day in front.
class LoggerEngine : public ILogger {
public:
    void Log(LogType type, std::string_view format, const Arguments& args) override;
};

/// `LoggerEngine` keeps no buffer between lines, so it serves for both.
using ThreadLoggerEngine = LoggerEngine;

struct Util {
    static inline std::shared_ptr<ILogger> logger = std::make_shared<LoggerEngine>();
    static inline std::shared_ptr<ILogger> loggerThread = std::make_shared<ThreadLoggerEngine>();

    static void Log(std::string_view format, const Arguments& args = {}) { logger->Log(LogType::Log, format, args); }
    static void LogError(std::string_view format, const Arguments& args = {}) {
        logger->Log(LogType::Error, format, args);
    }
    static void LogWarning(std::string_view format, const Arguments& args = {}) {
        logger->Log(LogType::Warning, format, args);
    }
    static void Log(std::string_view message, LogType type) { logger->Log(type, message, {}); }
    /// `data` is whatever else is known about the failure, by name.
    static void Log(const std::exception& e, std::string_view text, LogType type,
                    const std::vector<std::pair<std::string, std::string>>& data = {});
    static void ThreadLog(LogType logType, std::string_view format, const Arguments& args = {}) {
        loggerThread->Log(logType, format, args);
    }

    static void EngineLog(LogType type, std::string_view format, const Arguments& args);
    /// Without arguments, the format as it stands. A format that cannot be filled gives a text that says so.
    static std::string FormatToText(std::string_view format, const Arguments& args);

    // These log an error when the condition fails.
    static void AssertLog(bool comparison, const std::function<std::string()>& errorDetail);
    static void AssertLog(bool condition, std::string_view format, const Arguments& args = {});
    /// Throws when the condition fails.
    static void Assert(bool condition, std::string_view format = "AssertException", const Arguments& args = {});
};

}  // namespace game::Zorvi
