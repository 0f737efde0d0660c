/// Room on the disks that the game writes to. The saved game comes first: files that can be fetched again, such as
/// downloads, leave room for it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/files.h"

namespace platform::disk {

/// What files that can be fetched again leave free on their disk. The saved game takes far less, with its log, its last
/// good copy and the drafts that they are written through; the services' journals take a few hundred KiB more.
inline constexpr std::uint64_t kept_for_the_save = std::uint64_t{16} << 20;

/// What files that can be fetched again leave free on a disk that is not the save's, so that the other writes there,
/// such as the lists of the download cache, still have room.
inline constexpr std::uint64_t kept_on_other_disks = std::uint64_t{1} << 20;
/// What files that can be fetched again leave free on the disk of `path`: `kept_for_the_save` where the room maker
/// makes room, on the disk of the save (or any, when it was given no folder), and `kept_on_other_disks` elsewhere.
std::uint64_t kept_free_on(const files::Path& path);

/// The bytes that a process without special rights may still write to the disk of `path`, or of the nearest folder
/// above it that exists. Nothing when the system cannot tell.
std::optional<std::uint64_t> free_bytes(const files::Path& path);

/// Files, counted as the inodes that they take, that the saved game and the other files of the game may still need:
/// each save is written through a draft beside it, and the store keeps its log and index beside the file.
inline constexpr std::uint64_t inodes_kept_for_the_save = 64;

/// Whether the disk of `path` has less than `kept_for_the_save` free, or fewer free inodes than
/// `inodes_kept_for_the_save`. A disk whose room is unknown, or that has no fixed count of inodes, has enough.
bool short_of_room(const files::Path& path);

/// Frees room on the disks of the game by deleting what can be fetched again. Returns how many bytes it freed.
using RoomMaker = std::function<std::uint64_t()>;
/// What the room maker is making room for, while it runs, in the words that its caller gave `with_room`, so that it can
/// say what wanted the room; empty otherwise.
const std::string& room_wanted_by();
/// Sets what `with_room` calls, and returns the one that it replaces. It frees room on the disk of `folder` alone, or
/// on any when that is empty. The app sets it, with the data folder, before the store opens, whose first write may
/// need the room.
RoomMaker set_room_maker(RoomMaker make_room, const files::Path& folder = {});

/// A failed use of a file, a write, a read or a refusal, whose message names the system's reason already, which
/// `std::system_error` would add again. It keeps the reason for `is_want_of_room`.
struct FileFailure : std::runtime_error {
    FileFailure(const std::string& message, int reason) : std::runtime_error(message), reason(reason) {}
    int reason;  ///< The system's error number, or 0 when it is not known.
};

/// Whether the system's reason for a failed write is want of room: the disk is full, or the user's quota is.
bool is_no_room(int reason);
/// The one rule for what counts as want of room: a write to the disk of `path` failed, and either the system gave a
/// reason of `is_no_room` (as a `std::system_error` or a `FileFailure`), or that disk is `short_of_room`. SQLite
/// does not always pass the system's reason on, and a full quota does not show in what the disk has free.
bool is_want_of_room(const std::exception& failure, const files::Path& path);

/// Runs `write`, which writes files of the game's own on the disk of `path`, and when it fails for want of room and
/// room could be made on that disk, runs it once more. `write` must build what it writes within it: room is made by
/// deleting downloads, so a second run writes what is true once they are gone. Within another `with_room` it runs
/// `write` once and leaves the second try to the outermost, which runs the whole of its own write again. The writes of
/// the room maker itself make no room. Once room is made, a sync is due at once (see `sync_due`). Throws what the last
/// run threw. `what` names what is written, such as "The saved game" or the file, for the words of the room maker.
template <class Write>
std::invoke_result_t<Write&> with_room(const files::Path& path, std::string_view what, Write write);

/// Syncs on the disk of the data folder, which every file of the game there shares: the save, its last good copy and
/// the services' files. Syncs of files on another disk, such as that of a folder mounted in the data folder, count for
/// none of it. After one fails, the next is due a second after, then after twice as long each time, up to eight
/// seconds apart, counted from when the failed one returned. A disk whose syncs take seconds to fail then holds up one
/// step in a few seconds, not each write of every file. Writes that may wait keep their bytes until a sync is due.
bool sync_due();
/// After a sync that failed, or a failed copy of the save's log into its file, which syncs that file.
void back_off_syncs();
/// Makes the next sync due at once: after one that went through, or once room has been made on the disk.
void sync_now();

using FreeBytesReader = std::function<std::optional<std::uint64_t>(const files::Path& path)>;
/// Answers `free_bytes` in place of the system, so that a test can play a small disk. An empty reader restores the
/// system's answer.
void set_free_bytes_reader(FreeBytesReader reader);

namespace detail {
void run_with_room(const files::Path& path, std::string_view what, const std::function<void()>& write);
}

template <class Write>
std::invoke_result_t<Write&> with_room(const files::Path& path, std::string_view what, Write write) {
    using Result = std::invoke_result_t<Write&>;
    if constexpr (std::is_void_v<Result>) {
        detail::run_with_room(path, what, write);
    } else {
        std::optional<Result> result;
        detail::run_with_room(path, what, [&] { result.emplace(write()); });
        return *std::move(result);
    }
}

}  // namespace platform::disk
