/// What the stand-ins share among themselves.
#pragma once

#include <functional>
#include <string_view>

#include "platform/services/event.h"
#include "platform/services/stand_ins.h"

namespace platform::services::detail {

/// Runs `answer` in a later poll: the next one, or after that many seconds of steps.
void later(std::function<void()> answer, double seconds = 0);

/// A static one forgets a stand-in's state at each `reset`.
struct OnReset {
    explicit OnReset(void (*forget)());
};

/// Puts a full-screen ad up; false while another is there. `closed` is told whether it ran to its end.
bool show_card(stand_ins::CardKind kind, std::function<void(bool completed)> closed);
void step_card();

/// Adds an event to its service's journal. `common` are properties that the service itself attaches.
void record(const Event& event, const Properties& common = {});
/// Adds a call that is no event.
void record_call(std::string_view service, std::string_view call, const Properties& arguments = {});

void offer_open_ad();

}  // namespace platform::services::detail
