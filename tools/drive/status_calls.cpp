/// Calls that report on the run itself: the log, and what is alive.
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

#include "call.h"
#include "engine/scene/frame.h"
#include "platform/device.h"
#include "run.h"

namespace drive {
namespace {

double resident_megabytes() {
    double total_pages = 0, resident_pages = 0;
    // The file counts in pages, the total first, which is read only to get past it. With pages of
    // 4096 bytes, 25600 resident ones make 100 MB. If it cannot be read, the result is 0.
    std::ifstream("/proc/self/statm") >> total_pages >> resident_pages;
    return resident_pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double peak_megabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this peak in kilobytes. It does not fall when memory is released.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

Json stats() {
    // The zeros keep these keys in the table even when live_counts() does not name them.
    Json table = {{"objects", 0}, {"components", 0}, {"timers", 0}, {"tweens", 0}, {"routines", 0}, {"listeners", 0}};
    for (const auto& [name, count] : engine::live_counts()) table[name] = count;
    table["rss_mb"] = resident_megabytes();
    return table;
}

const Call calls[] = {
    {"log", [] { return Run::current().take_lines(); }},
    {"errors", [] { return Run::current().take_errors(); }},
    {"stats", stats},
    {"peak_memory_mb", peak_megabytes},
    {"time_scale", engine::time_scale},
    {"vibrations", [] { return platform::device::vibrations().count; }},
};

}  // namespace
}  // namespace drive
