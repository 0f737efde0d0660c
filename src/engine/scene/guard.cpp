/*
 * Logs each distinct pairing of culprit and message once until shut-down, so a handler that throws
 * the same error 60 times a second leaves one line.
 */
#include "engine/scene/guard.h"

#include <set>

#include "engine/scene/frame.h"
#include "platform/log.h"

namespace engine {
namespace {

std::set<std::string> reported;
const System forgetting(Phase::layout, nullptr, [] { reported.clear(); });

}  // namespace

void report_failure(const Tracked* culprit, const char* what) {
    const std::string line = culprit ? culprit->debug_name() + ": " + what : what;
    if (reported.insert(line).second) platform::log::write(platform::log::Level::error, line);
}

}  // namespace engine
