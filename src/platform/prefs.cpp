#include "platform/prefs.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/disk.h"
#include "platform/log.h"
#include "platform/prefs_file.h"

namespace platform::prefs {
namespace {

/// What the store's writes want room for, in the words of the room maker.
constexpr std::string_view saved_game = "The saved game";

struct Store {
    Values values;
    Keys changed;  ///< Written or removed since the last commit that succeeded.
    std::unique_ptr<File> file;
    Keys reported;         ///< Found unreadable. Some are read every frame, and one warning is enough.
    bool failing = false;  ///< A full disk is reported once, not sixty times a second.
    std::string failure;   ///< Why the last commit failed.
    bool wiped = false;
    bool closing = false;       ///< The game quits: set before its last commit is tried.
    std::string not_copied;     ///< Why the log, though saved, was not copied into the file at the quit.
    bool copy_failing = false;  ///< The last refresh of the spare copy failed, which is told once.
};

// Never destroyed: static objects may read values while the process ends.
Store& store() {
    static auto* instance = new Store;
    return *instance;
}

template <class T>
const T* find(std::string_view key) {
    const auto found = store().values.find(key);
    if (found == store().values.end()) return nullptr;
    const T* value = std::get_if<T>(&found->second);
    if (!value) report_unreadable(key, "is of the wrong type");
    return value;
}

/// A failure is told once, however many steps it lasts, and its reason is kept for the last word of `close`.
void report_failure(const std::exception& failure) {
    store().failure = failure.what();
    if (!std::exchange(store().failing, true)) log::error("Saving failed and will be tried again: {}", failure.what());
}

/// Told where the failure was: the terminal shows warnings and errors alone, and its last word must not be the failure.
void report_recovery() {
    if (std::exchange(store().failing, false)) log::warning("Saving works again");
}

/// `closing` for the last commit, which cannot wait for the disk to confirm the ones before it. The sync that follows
/// it tells whether saving works again.
bool save_changes(bool closing) {
    Store& self = store();
    if (self.changed.empty()) return true;
    try {
        const auto write = [&] { return self.file->write(self.changed, self.values, closing); };
        // False while the disk has not confirmed earlier writes: the changes wait. The save comes before whatever can
        // be fetched again (see `disk::with_room`).
        if (self.file && !disk::with_room(self.file->folder(), saved_game, write)) return false;
    } catch (const std::exception& failure) {
        report_failure(failure);
        return false;
    }
    self.changed.clear();
    if (!closing) report_recovery();
    return true;
}

void set(std::string_view key, Value value) {
    const auto found = store().values.find(key);
    if (found != store().values.end() && found->second == value) return;
    store().values.insert_or_assign(std::string(key), std::move(value));
    store().changed.emplace(key);
}

}  // namespace

int get_int(std::string_view key, int fallback) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(get_int64(key, fallback), Limits::min(), Limits::max()));
}

std::int64_t get_int64(std::string_view key, std::int64_t fallback) {
    const auto* value = find<std::int64_t>(key);
    return value ? *value : fallback;
}

float get_float(std::string_view key, float fallback) {
    const auto* value = find<float>(key);
    return value ? *value : fallback;
}

std::string get_string(std::string_view key, std::string_view fallback) {
    const auto* value = find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void set_int(std::string_view key, std::int64_t value) {
    set(key, value);
}

void set_float(std::string_view key, float value) {
    set(key, value);
}

void set_string(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

void report_unreadable(std::string_view key, std::string_view fault) {
    if (store().reported.emplace(key).second) log::warning("The saved value \"{}\" {}, and is not used", key, fault);
}

bool has(std::string_view key) {
    return store().values.contains(key);
}

void remove(std::string_view key) {
    const auto found = store().values.find(key);
    if (found == store().values.end()) return;
    store().changed.insert(found->first);
    store().values.erase(found);
}

void remove_all() {
    for (const auto& entry : store().values) store().changed.insert(entry.first);
    store().values.clear();
}

void wipe() {
    remove_all();
    store().wiped = true;
}

const Values& all() {
    return store().values;
}

void open(const std::string& folder) {
    close();
    disk::sync_now();  // The start's own write must be seen to go through.
    auto file = std::make_unique<File>(folder);
    store().values = disk::with_room(file->folder(), saved_game, [&] { return file->load(); });
    store().file = std::move(file);
    back_up();
}

bool commit() {
    return save_changes(false);
}

void back_up() {
    Store& self = store();
    if (!self.file) return;
    // Commits need not wait for the disk, so this is where they are seen to reach it. Copying the log into the file
    // may need room that a commit did not.
    try {
        // False while syncs on the disk wait their turn: the check comes at a later step.
        const bool checked =
            disk::with_room(self.file->folder(), saved_game, [&] { return self.file->sync(self.closing); });
        if (checked && self.changed.empty()) report_recovery();
    } catch (const std::exception& failure) {
        // The quit's last commit is in a log that the disk confirmed, so the progress is saved.
        if (self.closing && self.changed.empty() && self.file->log_synced()) {
            self.failing = false;
            self.not_copied = failure.what();
        } else {
            report_failure(failure);
        }
    }
    // Told once, as a failed save is, and told again when it is refreshed.
    try {
        if (self.file->write_copy(self.values, !self.closing) && std::exchange(self.copy_failing, false))
            log::warning("The spare copy of the saved game is refreshed again");
    } catch (const std::exception& failure) {
        if (!std::exchange(self.copy_failing, true))
            log::warning("The spare copy of the saved game was not refreshed: {}", failure.what());
    }
}

bool close() {
    if (store().wiped) remove_all();
    store().closing = true;
    save_changes(true);
    back_up();
    // What waited for the disk is written all the same, as the last commit is.
    files::write_waiting();
    const bool saved = !store().failing;
    // The last word: the player must not take the game for saved, nor for lost.
    if (!saved) {
        log::error("The progress since the last save was not saved, because {} could not be written to: {}",
                   store().file->folder().string(), store().failure);
    } else if (!store().not_copied.empty()) {
        log::warning(
            "The progress was saved, but its log could not be copied into the saved game, which the next "
            "start does: {}",
            store().not_copied);
    }
    store() = {};
    return saved;
}

}  // namespace platform::prefs
