/*
 * Keeps the schedule of local notifications in one JSON file and holds no copy in memory, so it
 * outlives a reset. Each change reads the whole schedule, edits the list and writes it back sorted
 * by id. Reading and writing share `for_each_field`, which fixes the stored names.
 */
#include "platform/services/notifications.h"

#include <algorithm>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/services/json_files.h"
#include "platform/services/stand_ins.h"

namespace platform::services {
namespace notifications {
namespace {

using detail::Json;

constexpr std::string_view schedule_file = files::own::notifications;

struct Entry : Notification {
    double due = 0;  ///< Unix seconds.
};

// A field missing from this list is lost on the way through the file. Reading demands every name,
// so adding one makes a schedule stored without it count as empty.
template <class Visit>
void for_each_field(Entry& entry, Visit visit) {
    visit("id", entry.id);
    visit("due", entry.due);
    visit("delay_seconds", entry.delay_seconds);
    visit("interval_seconds", entry.interval_seconds);
    visit("title", entry.title);
    visit("text", entry.text);
    visit("receiver", entry.receiver);
    visit("event", entry.event);
    visit("background", entry.background);
    visit("sound", entry.sound);
    visit("vibrate", entry.vibrate);
    visit("lights", entry.lights);
    visit("big_icon", entry.big_icon);
    visit("channel", entry.channel);
}

template <class Field>
void read_field(const Json& stored, Field& field) {
    // The library would cast a fraction of any size, which is undefined.
    if (std::is_integral_v<Field> && stored.is_number_float()) throw std::range_error("not a whole number");
    stored.get_to(field);
}

/// A damaged schedule counts as empty.
std::vector<Entry> read_schedule() try {
    std::vector<Entry> entries;
    for (const Json& stored : detail::read_object(schedule_file).value("pending", Json::array()))
        for_each_field(entries.emplace_back(),
                       [&](const char* name, auto& field) { read_field(stored.at(name), field); });
    return entries;
} catch (const std::exception&) {
    return {};
}

void write_schedule(std::vector<Entry> entries) {
    std::ranges::sort(entries, {}, &Entry::id);
    Json pending = Json::array();
    for (Entry& entry : entries) {
        Json& stored = pending.emplace_back();
        for_each_field(entry, [&](const char* name, const auto& field) { stored[name] = field; });
    }
    detail::write_object(schedule_file, {{"pending", pending}});
}

template <class Test>
void remove_if(Test test) {
    auto entries = read_schedule();
    // The file is left untouched when nothing matched.
    if (std::erase_if(entries, test) > 0) write_schedule(std::move(entries));
}

}  // namespace

void send(const Notification& notification) {
    auto entries = read_schedule();
    std::erase_if(entries, [&](const Entry& entry) { return entry.id == notification.id; });
    // Sent at 1000 with a delay of 60, it is due at 1060. `clear_shown` removes it from that
    // moment on, unless it repeats.
    entries.push_back({notification, clock::now() + notification.delay_seconds});
    write_schedule(std::move(entries));
}

void cancel(int id) {
    remove_if([id](const Entry& entry) { return entry.id == id; });
}

void clear_shown() {
    remove_if([](const Entry& entry) { return entry.interval_seconds == 0 && entry.due <= clock::now(); });
}

}  // namespace notifications

std::vector<notifications::Notification> stand_ins::pending_notifications() {
    const auto entries = notifications::read_schedule();
    // Copies only the `Notification` part of each entry, so `due` is left behind. Entries past
    // their time are included until they are cleared.
    return {entries.begin(), entries.end()};
}

}  // namespace platform::services
