#include "platform/disk.h"

#include <sys/stat.h>
#include <sys/statvfs.h>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <utility>

#include "platform/clock.h"

namespace platform::disk {
namespace {

FreeBytesReader& reader() {
    static auto* instance = new FreeBytesReader;
    return *instance;
}

struct Room {
    RoomMaker make;
    files::Path folder;     ///< Where it makes room; empty for any disk.
    std::string wanted_by;  ///< What it is making room for, while it does.
};

Room& room() {
    static auto* instance = new Room;
    return *instance;
}

/// What the system says of the disk of `path`, or of the nearest folder above it that exists.
std::optional<struct statvfs> status_of(files::Path path) {
    struct statvfs status {};
    // A file that is yet to be written takes its room on the disk of its folder.
    while (::statvfs(path.empty() ? "." : path.c_str(), &status) != 0) {
        if (errno != ENOENT || path.empty() || path == path.parent_path()) return std::nullopt;
        path = path.parent_path();
    }
    return status;
}

std::optional<std::uint64_t> read_free_bytes(const files::Path& path) {
    const auto status = status_of(path);
    if (!status) return std::nullopt;
    return std::uint64_t{status->f_bavail} * status->f_frsize;
}

/// Whether a write to `path` takes its room on the disk where the room maker makes room. Where the system cannot tell,
/// it counts as that disk.
bool on_the_saves_disk(const files::Path& path) {
    return room().folder.empty() || !files::why_apart(path, room().folder, files::Use::written);
}

/// Deleting downloads frees nothing on another disk, such as a folder of ours that the player mounted from one.
bool room_can_be_made_for(const files::Path& path) {
    return room().make && on_the_saves_disk(path);
}

/// Whether room was made for `what`, so that its write is worth one more try.
bool make_room(std::string_view what) {
    if (!room().wanted_by.empty()) return false;
    room().wanted_by = what.empty() ? std::string_view("A write") : what;
    std::uint64_t freed = 0;
    try {
        freed = room().make();
    } catch (...) {
        room().wanted_by.clear();
        throw;
    }
    room().wanted_by.clear();
    return freed > 0;
}

int reason_of(const std::exception& failure) {
    if (const auto* system = dynamic_cast<const std::system_error*>(&failure)) {
        const std::error_condition condition = system->code().default_error_condition();
        return condition.category() == std::generic_category() ? condition.value() : 0;
    }
    if (const auto* told = dynamic_cast<const FileFailure*>(&failure)) return told->reason;
    return 0;
}

bool short_of_inodes(const files::Path& path) {
    const auto status = status_of(path);
    // Some file systems make inodes as they go, and count none.
    return status && status->f_files != 0 && status->f_favail < inodes_kept_for_the_save;
}

/// The wait before the first sync after a failed one, and the longest that it grows to, doubling at each failure.
constexpr double first_retry_seconds = 1, longest_retry_seconds = 8;

struct Syncs {
    double failed_at = 0;      ///< When the last failed sync returned, by the steady clock.
    double retry_seconds = 0;  ///< 0 while none has failed since one went through.
};

Syncs& syncs() {
    static Syncs instance;
    return instance;
}

}  // namespace

bool sync_due() {
    const Syncs& state = syncs();
    const double now = clock::steady_now();
    // A clock that is set anew, as a simulation's is after the store opens, may have gone back.
    return now < state.failed_at || now - state.failed_at >= state.retry_seconds;
}

void back_off_syncs() {
    Syncs& state = syncs();
    state.failed_at = clock::steady_now();
    state.retry_seconds = std::clamp(state.retry_seconds * 2, first_retry_seconds, longest_retry_seconds);
}

void sync_now() {
    syncs().retry_seconds = 0;
}

std::optional<std::uint64_t> free_bytes(const files::Path& path) {
    return reader() ? reader()(path) : read_free_bytes(path);
}

std::uint64_t kept_free_on(const files::Path& path) {
    return on_the_saves_disk(path) ? kept_for_the_save : kept_on_other_disks;
}

const std::string& room_wanted_by() {
    return room().wanted_by;
}

bool short_of_room(const files::Path& path) {
    const auto free = free_bytes(path);
    return (free && *free < kept_for_the_save) || short_of_inodes(path);
}

RoomMaker set_room_maker(RoomMaker make_room, const files::Path& folder) {
    room().folder = folder;
    return std::exchange(room().make, std::move(make_room));
}

bool is_no_room(int reason) {
    return reason == ENOSPC || reason == EDQUOT;
}

bool is_want_of_room(const std::exception& failure, const files::Path& path) {
    return is_no_room(reason_of(failure)) || short_of_room(path);
}

namespace detail {

void run_with_room(const files::Path& path, std::string_view what, const std::function<void()>& write) {
    // Only the outermost decides, so that what is tried again is the whole of what was built before room was made.
    static bool within = false;
    if (within) return write();
    const auto run = [&] {
        within = true;
        try {
            write();
        } catch (...) {
            within = false;
            throw;
        }
        within = false;
    };
    try {
        return run();
    } catch (const std::exception& failure) {
        if (!is_want_of_room(failure, path) || !room_can_be_made_for(path) || !make_room(what)) throw;
    }
    // With the room, a sync that failed for want of it need not wait for its turn.
    sync_now();
    run();
}

}  // namespace detail

void set_free_bytes_reader(FreeBytesReader reader_for_tests) {
    reader() = std::move(reader_for_tests);
}

}  // namespace platform::disk
