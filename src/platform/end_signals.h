/// The signals that ask a program to end: an interrupt from the keyboard, a kill that may be refused, and the hang-up
/// of a terminal that was closed. Caught, they let the program quit as a player would: the quit handlers run, the store
/// closes and the good copy is refreshed.
#pragma once

#include <string_view>

namespace platform::end_signals {

/// From now on SIGINT, SIGTERM and SIGHUP are only noted. One that was ignored when the program started, as `nohup`
/// and a shell's background jobs ask, stays ignored.
void catch_them();

/// From now on a write to a pipe or socket that was closed, as by `| head`, fails with EPIPE instead of ending the
/// program with SIGPIPE: its log lines are dropped, and it plays on and quits as usual. The signal is caught by a
/// handler that does nothing rather than ignored, so that the programs that this one starts get the usual SIGPIPE back.
void outlive_closed_pipes();

/// The last of them that arrived, or 0.
int received();

/// "SIGHUP" and the like.
std::string_view name(int signal);

}  // namespace platform::end_signals
