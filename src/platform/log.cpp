#include "platform/log.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace platform::log {
namespace {

Level terminal_level = Level::warning;

// Never destroyed: static objects may log, or unsubscribe, while the process ends.
std::vector<Subscription*>& subscriptions() {
    static auto* list = new std::vector<Subscription*>;
    return *list;
}

const char* prefix(Level level) {
    switch (level) {
        case Level::warning: return "warning: ";
        case Level::error: return "error: ";
        default: return "";
    }
}

bool is_subscribed(const Subscription* subscription) {
    return std::ranges::find(subscriptions(), subscription) != subscriptions().end();
}

/// The length of the UTF-8 character that begins the text, or 0 when it begins with no whole, shortest and valid one.
std::size_t character_length(std::string_view text) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char first = byte(0);
    if (first < 0x80) return 1;
    std::size_t length = 0;
    if (first >= 0xc2 && first <= 0xdf) {
        length = 2;
    } else if (first >= 0xe0 && first <= 0xef) {
        length = 3;
    } else if (first >= 0xf0 && first <= 0xf4) {
        length = 4;
    }
    if (length == 0 || text.size() < length) return 0;
    for (std::size_t at = 1; at < length; ++at) {
        if ((byte(at) & 0xc0) != 0x80) return 0;
    }
    // Overlong forms, the surrogates and what lies past U+10FFFF.
    const unsigned char second = byte(1);
    if ((first == 0xe0 && second < 0xa0) || (first == 0xed && second >= 0xa0) || (first == 0xf0 && second < 0x90) ||
        (first == 0xf4 && second >= 0x90)) {
        return 0;
    }
    return length;
}

void escape(std::string& out, unsigned char byte) {
    switch (byte) {
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default: out += fmt::format("\\x{:02x}", byte);
    }
}

}  // namespace

std::string printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto first = static_cast<unsigned char>(text[at]);
        const std::size_t length = character_length(text.substr(at));
        const bool c0_or_delete = first < 0x20 || first == 0x7f;
        const bool c1 = first == 0xc2 && length == 2 && static_cast<unsigned char>(text[at + 1]) < 0xa0;
        if (length == 0 || c0_or_delete) {
            escape(out, first);
            ++at;
        } else if (c1) {
            escape(out, first);
            escape(out, static_cast<unsigned char>(text[at + 1]));
            at += 2;
        } else {
            out += text.substr(at, length);
            at += length;
        }
    }
    return out;
}

void write(Level level, std::string_view raw_text) {
    const std::string text = printable(raw_text);
    if (level >= terminal_level) std::fprintf(stderr, "%s%s\n", prefix(level), text.c_str());
    const Entry entry{level, text};
    for (Subscription* subscription : std::vector(subscriptions())) {
        if (!is_subscribed(subscription) || subscription->busy_) continue;
        subscription->busy_ = true;
        const auto handler = subscription->handler_;  // The handler may end its own subscription.
        try {
            handler(entry);
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "error: a log subscriber failed: %s\n", failure.what());
        }
        if (is_subscribed(subscription)) subscription->busy_ = false;
    }
}

void set_terminal_level(Level level) {
    terminal_level = level;
}

Subscription::Subscription(std::function<void(const Entry&)> handler) : handler_(std::move(handler)) {
    subscriptions().push_back(this);
}

Subscription::~Subscription() {
    std::erase(subscriptions(), this);
}

}  // namespace platform::log
