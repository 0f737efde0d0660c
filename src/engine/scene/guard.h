/// The net under every callback: a failure is logged once, with the name of whose it was, and the game goes on.
#pragma once

#include <exception>

#include "engine/scene/ref.h"

namespace engine {

/// Logs an error, unless the same culprit has already failed in the same way.
void report_failure(const Tracked* culprit, const char* what);

/// Runs `call`; false if it threw. `culprit` may be null, and may die during the call.
template <class Call>
bool guarded(const Tracked* culprit, Call&& call) {
    const Ref<const Tracked> survivor(culprit);
    try {
        call();
        return true;
    } catch (const std::exception& failure) {
        report_failure(survivor.get(), failure.what());
        return false;
    }
}

}  // namespace engine
