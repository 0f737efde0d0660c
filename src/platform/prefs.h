/// The preference store: every saved value, by key.
///
/// Values live in memory, so reads and writes are cheap. The app commits the writes of each step to one SQLite file in
/// one transaction. While no file is open the store works in memory alone.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace platform::prefs {

/// A key that is absent, or holds a value of another type, reads as the fallback; the latter with a warning.
int get_int(std::string_view key, int fallback = 0);  ///< Saturates a value that needs more than 32 bits.
std::int64_t get_int64(std::string_view key, std::int64_t fallback = 0);
float get_float(std::string_view key, float fallback = 0);
std::string get_string(std::string_view key, std::string_view fallback = {});

void set_int(std::string_view key, std::int64_t value);
void set_float(std::string_view key, float value);
void set_string(std::string_view key, std::string_view value);

/// Warns, once for each key, that a reader goes on without the value. `fault` reads like "is not a number".
void report_unreadable(std::string_view key, std::string_view fault);

bool has(std::string_view key);
void remove(std::string_view key);
void remove_all();
/// Removes all values now and again when the store closes, so that what quit handlers save does not survive.
void wipe();

using Value = std::variant<std::int64_t, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

const Values& all();

// The rest is for the app. Game code never has to save: a commit in mid-step would split the step's writes.

/// Loads the store in `folder`. A damaged file is set aside and the last good copy takes over. A write of the store
/// that fails for want of room (see `platform::disk::is_want_of_room`) is tried once more when room could be made.
/// Throws when the folder cannot be used, or when another process has it open.
void open(const std::string& folder);

/// Writes all changes since the last commit, or none. A failure is logged, and the next commit tries them again.
bool commit();

/// Waits until the commits are on the disk, and refreshes the last good copy, as opening and closing do. A failure to
/// sync is reported as a failed commit is.
void back_up();

/// Commits, releases the folder and forgets all values. Returns false, after an error that says the progress was not
/// saved, when the changes could not be written or the disk did not confirm them. Where the disk confirmed the log that
/// holds them, and only copying it into the file failed, they are saved: a warning says that the next start copies it.
bool close();

}  // namespace platform::prefs
