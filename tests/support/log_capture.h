/// Collects what is logged while it lives.
#pragma once

#include <string>
#include <vector>

#include "platform/log.h"

class LogCapture {
public:
    LogCapture();

    /// Each returns the lines of its level since the last such call.
    std::vector<std::string> take_errors() { return take(platform::log::Level::error); }
    std::vector<std::string> take_warnings() { return take(platform::log::Level::warning); }
    std::vector<std::string> take_infos() { return take(platform::log::Level::info); }

private:
    std::vector<std::string> take(platform::log::Level level);

    std::vector<platform::log::Entry> entries_;
    platform::log::Subscription subscription_;
};
