/// Room on the disks that the game writes to. The saved game comes first: files that can be fetched again, such as
/// downloads, leave room for it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/files.h"

namespace platform::disk {

/// What files that can be fetched again leave free on their disk. The saved game takes far less, with its log, its last
/// good copy and the drafts that they are written through; the services' journals take a few hundred KiB more.
inline constexpr std::uint64_t kept_for_the_save = std::uint64_t{16} << 20;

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
/// Sets what `make_room` calls, and returns the one that it replaces. The app sets it before the store opens, whose
/// first write may need the room.
RoomMaker set_room_maker(RoomMaker make_room);
/// Called when a write of the game's own files fails for want of room: whether room was made, so that the write is
/// worth one more try. Room made is not made again by the writes of the room maker itself.
bool make_room();

using FreeBytesReader = std::function<std::optional<std::uint64_t>(const files::Path& path)>;
/// Answers `free_bytes` in place of the system, so that a test can play a small disk. An empty reader restores the
/// system's answer.
void set_free_bytes_reader(FreeBytesReader reader);

}  // namespace platform::disk
