#include "platform/disk.h"

#include <sys/statvfs.h>

#include <cerrno>
#include <utility>

namespace platform::disk {
namespace {

FreeBytesReader& reader() {
    static auto* instance = new FreeBytesReader;
    return *instance;
}

RoomMaker& room_maker() {
    static auto* instance = new RoomMaker;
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

bool short_of_inodes(const files::Path& path) {
    const auto status = status_of(path);
    // Some file systems make inodes as they go, and count none.
    return status && status->f_files != 0 && status->f_favail < inodes_kept_for_the_save;
}

}  // namespace

std::optional<std::uint64_t> free_bytes(const files::Path& path) {
    return reader() ? reader()(path) : read_free_bytes(path);
}

bool short_of_room(const files::Path& path) {
    const auto free = free_bytes(path);
    return (free && *free < kept_for_the_save) || short_of_inodes(path);
}

RoomMaker set_room_maker(RoomMaker make_room) {
    return std::exchange(room_maker(), std::move(make_room));
}

bool make_room() {
    static bool making = false;
    if (!room_maker() || making) return false;
    making = true;
    std::uint64_t freed = 0;
    try {
        freed = room_maker()();
    } catch (...) {
        making = false;
        throw;
    }
    making = false;
    return freed > 0;
}

void set_free_bytes_reader(FreeBytesReader reader_for_tests) {
    reader() = std::move(reader_for_tests);
}

}  // namespace platform::disk
