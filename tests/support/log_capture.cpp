/*
 * Stores log entries as they arrive and hands them out by level, in order, removing only those of
 * that level.
 */
#include "support/log_capture.h"

LogCapture::LogCapture() : subscription_([this](const platform::log::Entry& entry) { entries_.push_back(entry); }) {}

std::vector<std::string> LogCapture::take(platform::log::Level level) {
    std::vector<std::string> lines;
    for (const auto& entry : entries_) {
        if (entry.level == level) lines.push_back(entry.text);
    }
    std::erase_if(entries_, [level](const auto& entry) { return entry.level == level; });
    return lines;
}
