#include "platform/disk.h"

#include <sys/statvfs.h>

#include <cerrno>

namespace platform::disk {
namespace {

FreeBytesReader& reader() {
    static auto* instance = new FreeBytesReader;
    return *instance;
}

std::optional<std::uint64_t> read_free_bytes(files::Path path) {
    struct statvfs status {};
    // A file that is yet to be written takes its room on the disk of its folder.
    while (::statvfs(path.empty() ? "." : path.c_str(), &status) != 0) {
        if (errno != ENOENT || path.empty() || path == path.parent_path()) return std::nullopt;
        path = path.parent_path();
    }
    return std::uint64_t{status.f_bavail} * status.f_frsize;
}

}  // namespace

std::optional<std::uint64_t> free_bytes(const files::Path& path) {
    return reader() ? reader()(path) : read_free_bytes(path);
}

bool short_of_room(const files::Path& path) {
    const auto free = free_bytes(path);
    return free && *free < kept_for_the_save;
}

void set_free_bytes_reader(FreeBytesReader reader_for_tests) {
    reader() = std::move(reader_for_tests);
}

}  // namespace platform::disk
