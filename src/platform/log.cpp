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

}  // namespace

void write(Level level, std::string_view text) {
    if (level >= terminal_level) {
        std::fprintf(stderr, "%s%.*s\n", prefix(level), static_cast<int>(text.size()), text.data());
    }
    const Entry entry{level, std::string(text)};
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
