/// The outside services as the app drives them. Each header in this folder is one service's interface, and its source
/// file a local stand-in; a build for a store replaces the source files. `stand_ins.h` steers and inspects them.
#pragma once

namespace platform::services {

/// Once a step. Every answer of a service arrives in here, never inside the call that asked for it.
void poll();
/// The app has come back from the background.
void on_foreground();
/// Forgets every request, listener and script.
void reset();

}  // namespace platform::services
