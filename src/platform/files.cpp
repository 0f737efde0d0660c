#include "platform/files.h"

#include <SDL.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

namespace platform::files {
namespace {

namespace fs = std::filesystem;

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

Path current_data_folder;

/// Takes over a folder name that SDL allocated.
Path adopt_folder(char* name, std::string_view what) {
    if (!name) throw std::runtime_error(fmt::format("cannot find {}: {}", what, SDL_GetError()));
    const Path folder = Path(name).parent_path();  // SDL ends the name with a separator.
    SDL_free(name);
    return folder;
}

[[noreturn]] void fail_to_write(const Path& file) {
    const int reason = errno;
    throw std::system_error(reason, std::generic_category(), "cannot write " + file.string());
}

File put(const Path& file, const char* mode, std::string_view bytes) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    File stream(std::fopen(file.c_str(), mode));
    if (!stream) fail_to_write(file);
    const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), stream.get()) == bytes.size();
    if (!written || std::fflush(stream.get()) != 0) fail_to_write(file);
    return stream;
}

std::string_view kind_of(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "of an unknown kind";
}

void check_status(const Path& file, const struct stat& status, std::uintmax_t most_bytes) {
    if (!S_ISREG(status.st_mode)) {
        throw Refused(
            fmt::format("{} is not a regular file but {}, and is not read", file.string(), kind_of(status.st_mode)));
    }
    if (static_cast<std::uintmax_t>(status.st_size) > most_bytes) {
        throw Refused(fmt::format("{} is not read: it has {} bytes, and such a file has at most {}", file.string(),
                                  status.st_size, most_bytes));
    }
}

struct Descriptor {
    int number;
    ~Descriptor() {
        if (number >= 0) ::close(number);
    }
};

}  // namespace

void check_regular(const Path& file, std::uintmax_t most_bytes) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) return;  // Missing, or beyond reach: reading it fails plainly.
    check_status(file, status, most_bytes);
}

const Path& data_folder() {
    if (current_data_folder.empty()) throw std::logic_error("no data folder has been set");
    return current_data_folder;
}

void set_data_folder(const Path& folder) {
    std::error_code failure;
    fs::create_directories(folder, failure);
    if (failure) throw std::system_error(failure, "cannot use the data folder " + folder.string());
    current_data_folder = fs::canonical(folder);
}

Path default_data_folder() {
    return adopt_folder(SDL_GetPrefPath("", "skerry"), "a folder for saved games");
}

const std::vector<Path>& content_roots() {
    static const Path program_folder = adopt_folder(SDL_GetBasePath(), "the program's folder");
    static const std::vector<Path> roots{program_folder / "content", program_folder / "derived"};
    return roots;
}

std::optional<Path> find_content(std::string_view name) {
    if (!is_safe_name(name)) return std::nullopt;
    for (const Path& root : content_roots()) {
        std::error_code ignored;
        // What is there but is no folder is found, so that reading it says what is wrong with it.
        const fs::file_status status = fs::status(root / name, ignored);
        if (fs::exists(status) && !fs::is_directory(status)) return root / name;
    }
    return std::nullopt;
}

Path shipped_folder() {
    return content_roots().front() / "shipped";
}

std::optional<std::string> read(const Path& file, std::uintmax_t most_bytes) {
    // Without O_NONBLOCK, opening a FIFO waits for a writer. What was opened is checked, not what the name was before.
    const Descriptor opened{::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)};
    if (opened.number < 0) return std::nullopt;
    struct stat status {};
    if (::fstat(opened.number, &status) != 0) return std::nullopt;
    check_status(file, status, most_bytes);

    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(status.st_size));
    char block[16 * 1024];
    for (;;) {
        const ssize_t count = ::read(opened.number, block, sizeof block);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return std::nullopt;
        if (count == 0) return bytes;
        if (bytes.size() + static_cast<std::size_t>(count) > most_bytes) {
            throw Refused(
                fmt::format("{} is not read: it grew beyond {} bytes while it was read", file.string(), most_bytes));
        }
        bytes.append(block, static_cast<std::size_t>(count));
    }
}

void write(const Path& file, std::string_view bytes) {
    const Path draft = file.string() + fmt::format(".{}.draft", getpid());
    try {
        if (fsync(fileno(put(draft, "wb", bytes).get())) != 0) fail_to_write(file);
        fs::rename(draft, file);
    } catch (...) {
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw;
    }
}

void append(const Path& file, std::string_view bytes) {
    put(file, "ab", bytes);
}

bool is_safe_name(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    if (name.find('\\') != name.npos || name.find('\0') != name.npos) return false;
    const Path path(name);
    return std::none_of(path.begin(), path.end(), [](const Path& part) { return part == ".."; });
}

Path inside(const Path& folder, std::string_view name) {
    if (!is_safe_name(name)) throw std::invalid_argument(fmt::format("\"{}\" is not a safe file name", name));
    return folder / name;
}

TemporaryFolder::TemporaryFolder() {
    std::string name = (fs::temp_directory_path() / "skerry-XXXXXX").string();
    if (!mkdtemp(name.data())) fail_to_write(name);
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace platform::files
