// Loaded into a program with LD_PRELOAD: while the file named by FAIL_SYNCS_WHILE exists, every sync of a file fails
// as on a disk that is going bad, though the writes before it went through.
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace {

int sync_unless_failing(long call, int descriptor) {
    const char* switch_file = std::getenv("FAIL_SYNCS_WHILE");
    if (!switch_file || access(switch_file, F_OK) != 0) return static_cast<int>(syscall(call, descriptor));
    errno = EIO;
    return -1;
}

}  // namespace

extern "C" int fsync(int descriptor) {
    return sync_unless_failing(SYS_fsync, descriptor);
}

extern "C" int fdatasync(int descriptor) {
    return sync_unless_failing(SYS_fdatasync, descriptor);
}
