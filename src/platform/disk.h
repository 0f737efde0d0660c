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

/// Whether the disk of `path` has less than `kept_for_the_save` free. A disk whose room is unknown has enough.
bool short_of_room(const files::Path& path);

using FreeBytesReader = std::function<std::optional<std::uint64_t>(const files::Path& path)>;
/// Answers `free_bytes` in place of the system, so that a test can play a small disk. An empty reader restores the
/// system's answer.
void set_free_bytes_reader(FreeBytesReader reader);

}  // namespace platform::disk
