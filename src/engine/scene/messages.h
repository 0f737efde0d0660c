/// Messages by name, between things that don't know each other. They are delivered at once and may nest.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/signal.h"

namespace engine {

struct Message {
    std::string name;
    std::any data;
    Ref<Tracked> sender;

    /// The data, as exactly the type it was sent as; throws otherwise.
    template <class T>
    const T& as() const {
        return std::any_cast<const T&>(data);
    }
};

namespace messages {

Connection listen(std::string_view name, Owner owner, std::function<void(const Message&)> handler);
Connection listen(std::string_view name, Owner owner, std::function<void()> handler);

/// Needed only to stop early: a listener goes with its owner.
void stop_listening(std::string_view name, const Owner& owner);
void stop_listening(std::string_view name, Connection connection);

void send(std::string_view name, std::any data = {}, Ref<Tracked> sender = {});

}  // namespace messages
}  // namespace engine
