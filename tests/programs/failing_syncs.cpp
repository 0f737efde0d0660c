// Loaded into a program with LD_PRELOAD: while the file named by FAIL_SYNCS_WHILE exists, every sync of a file fails
// as on a disk that is going bad, though the writes before it went through. FAILING_SYNC_SECONDS, if set, is how long
// each of them takes to fail, and FAILED_SYNCS_LOG, if set, a file to which the name of each file whose sync failed is
// added, a line each. While the file named by FAIL_SAVE_WRITES_WHILE exists, every write into a file named prefs.db
// fails so, and the writes into its log go through.
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>

namespace {

bool switched_on(const char* variable) {
    const char* switch_file = std::getenv(variable);
    return switch_file && access(switch_file, F_OK) == 0;
}

std::string name_of(int descriptor) {
    char name[PATH_MAX];
    const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
    const ssize_t length = readlink(link.c_str(), name, sizeof name);
    return length < 0 ? std::string() : std::string(name, length);
}

void log_failed_sync(int descriptor) {
    const char* log = std::getenv("FAILED_SYNCS_LOG");
    if (!log) return;
    const int opened = open(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (opened < 0) return;
    const std::string line = name_of(descriptor) + "\n";
    [[maybe_unused]] const ssize_t written = write(opened, line.data(), line.size());
    close(opened);
}

int sync_unless_failing(long call, int descriptor) {
    if (!switched_on("FAIL_SYNCS_WHILE")) return static_cast<int>(syscall(call, descriptor));
    if (const char* seconds = std::getenv("FAILING_SYNC_SECONDS")) {
        const double wait = std::atof(seconds);
        timespec left{static_cast<time_t>(wait), static_cast<long>((wait - static_cast<time_t>(wait)) * 1e9)};
        while (nanosleep(&left, &left) != 0 && errno == EINTR) {
        }
    }
    log_failed_sync(descriptor);
    errno = EIO;
    return -1;
}

bool is_the_save(int descriptor) {
    return name_of(descriptor).ends_with("/prefs.db");
}

}  // namespace

extern "C" int fsync(int descriptor) {
    return sync_unless_failing(SYS_fsync, descriptor);
}

extern "C" int fdatasync(int descriptor) {
    return sync_unless_failing(SYS_fdatasync, descriptor);
}

extern "C" ssize_t pwrite64(int descriptor, const void* bytes, size_t count, off_t offset) {
    if (switched_on("FAIL_SAVE_WRITES_WHILE") && is_the_save(descriptor)) {
        errno = EIO;
        return -1;
    }
    return syscall(SYS_pwrite64, descriptor, bytes, count, offset);
}

extern "C" ssize_t pwrite(int descriptor, const void* bytes, size_t count, off_t offset) {
    return pwrite64(descriptor, bytes, count, offset);
}
