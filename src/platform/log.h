/// The log: one stream of messages, warnings and errors that anyone may subscribe to.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace platform::log {

enum class Level { info, warning, error };

struct Entry {
    Level level;
    std::string text;
};

/// Writes a ready text; braces in it mean nothing. It is made `printable`, on the terminal and to subscribers, so that
/// a text from outside can neither move the cursor, begin a line of its own, nor reorder or hide what the line says.
void write(Level level, std::string_view text);

/// The text with control characters written as "\n", "\t", "\r" or "\x1b", a backslash as "\\", each byte that is not
/// part of a character in UTF-8 as "\xff", and each invisible character that can reorder, join or hide text (the format
/// characters and the line and paragraph separators of Unicode) as its code point in hex, "\u{202e}". Printable
/// characters of every script, spaces of every width among them, stay as they are. The programs' own messages on the
/// terminal go through it too.
std::string printable(std::string_view text);

/// Writes one line, made printable by the caller, and its newline to stderr. A line that cannot be written, as to a
/// closed pipe, is dropped: nothing throws, nothing retries it, and the program goes on.
void print_line(std::string_view line);

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::error, fmt::format(format, std::forward<Args>(args)...));
}

/// Lines below this level reach subscribers but not the terminal. Warnings and errors are printed by default.
void set_terminal_level(Level level);

/// Hands every entry to a handler for as long as it lives.
class Subscription {
public:
    explicit Subscription(std::function<void(const Entry&)> handler);
    ~Subscription();
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

private:
    friend void write(Level, std::string_view);
    std::function<void(const Entry&)> handler_;
    bool busy_ = false;  ///< A handler that logs does not hear itself.
};

}  // namespace platform::log
