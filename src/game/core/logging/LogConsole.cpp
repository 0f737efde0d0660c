/*
 * While enabled, queues each new log entry and redraws the whole label from the queue.
 */
#include "game/core/logging/LogConsole.h"

#include "engine/assets/fields.h"
#include "engine/canvas/text.h"

namespace game {

REGISTER_COMPONENT(LogConsole);

void LogConsole::describe(Fields& fields) {
    fields.required("text", text_);
    fields("lines", line_count_);
}

void LogConsole::on_enable() {
    subscription_.emplace([this](const log::Entry& entry) { Append(entry); });
}

void LogConsole::Append(const log::Entry& entry) {
    lines_.push_back(entry.text);
    // Entries arrive singly, so one pop is enough: with 20 lines, the 21st pushes out the first.
    if (std::ssize(lines_) > line_count_) lines_.pop_front();
    if (text_) text_->set_text(fmt::format("{}", fmt::join(lines_, "\n")));
}

}  // namespace game
