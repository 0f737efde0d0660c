/*
 * The handlers installed here at most store a number, so the program learns of a signal only when
 * ordinary code polls `received`.
 */
#include "platform/end_signals.h"

#include <csignal>

namespace platform::end_signals {
namespace {

// Never set back to 0, and a later signal replaces an earlier one: SIGINT followed by SIGTERM
// leaves SIGTERM.
volatile std::sig_atomic_t last_signal = 0;

void note(int signal) {
    last_signal = signal;
}

void do_nothing(int) {}

}  // namespace

void catch_them() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction action {};
        // This first call only asks for the present handling, which `action` must hold before it
        // is cleared and refilled.
        if (sigaction(signal, nullptr, &action) != 0 || action.sa_handler == SIG_IGN) continue;
        action = {};
        action.sa_handler = note;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;  // A write to the store that is under way is finished, not failed.
        sigaction(signal, &action, nullptr);
    }
}

void outlive_closed_pipes() {
    struct sigaction action {};
    // Where SIGPIPE is already ignored, such a write fails with EPIPE anyway, so nothing needs to
    // change.
    if (sigaction(SIGPIPE, nullptr, &action) != 0 || action.sa_handler == SIG_IGN) return;
    action = {};
    action.sa_handler = do_nothing;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGPIPE, &action, nullptr);
}

int received() {
    return last_signal;
}

std::string_view name(int signal) {
    switch (signal) {
        case SIGINT: return "SIGINT";
        case SIGTERM: return "SIGTERM";
        case SIGHUP: return "SIGHUP";
        // Also the answer for 0, when `received` has nothing to tell.
        default: return "a signal";
    }
}

}  // namespace platform::end_signals
