/// The game's levelled log: each line carries its level as a prefix.
#pragma once

#include <exception>
#include <string_view>

#include "game/core/prelude.h"

namespace game {

enum class EDebugLevel { All = 0, Debug = 1, Info = 2, Warn = 3, Error = 4, Exception = 5 };

/// Each level takes a ready text, in which braces mean nothing, or a format with its arguments.
class GameLog {
public:
    /// Lines below this level are not written.
    static constexpr EDebugLevel DebugLevel = EDebugLevel::All;

    static void Debug(std::string_view message) { Write(EDebugLevel::Debug, message); }
    static void Info(std::string_view message) { Write(EDebugLevel::Info, message); }
    static void Warn(std::string_view message) { Write(EDebugLevel::Warn, message); }
    static void Error(std::string_view message) { Write(EDebugLevel::Error, message); }
    static void Exception(const std::exception& error) { Write(EDebugLevel::Exception, error.what()); }

    template <class First, class... Rest>
    static void Debug(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
        Write(EDebugLevel::Debug, format, fmt::make_format_args(first, rest...));
    }
    template <class First, class... Rest>
    static void Info(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
        Write(EDebugLevel::Info, format, fmt::make_format_args(first, rest...));
    }
    template <class First, class... Rest>
    static void Warn(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
        Write(EDebugLevel::Warn, format, fmt::make_format_args(first, rest...));
    }
    template <class First, class... Rest>
    static void Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
        Write(EDebugLevel::Error, format, fmt::make_format_args(first, rest...));
    }

private:
    static void Write(EDebugLevel level, std::string_view message);
    static void Write(EDebugLevel level, fmt::string_view format, fmt::format_args args);
};

}  // namespace game
