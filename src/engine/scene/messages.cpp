/*
 * Delivers messages by name, with one signal per name that listeners connect to and `send` emits
 * on. A channel is made the first time its name is used, even by sending or by ceasing to listen,
 * so an unknown name is no error and reaches nobody. Shut-down clears the channels but keeps the
 * map itself.
 */
#include "engine/scene/messages.h"

#include <map>

#include "engine/scene/frame.h"

namespace engine::messages {
namespace {

using Channels = std::map<std::string, Signal<const Message&>, std::less<>>;

// Never destroyed: the game's singletons may stop listening while the process ends.
Channels& channels() {
    static auto* all = new Channels;
    return *all;
}

Signal<const Message&>& channel(std::string_view name) {
    // The map compares string views directly, so a known name needs no temporary string. Its
    // elements stay in place when others are added, so a handler can open new channels while this
    // one is emitting.
    const auto found = channels().find(name);
    return found != channels().end() ? found->second : channels()[std::string(name)];
}

std::size_t count_listeners() {
    std::size_t count = 0;
    for (const auto& [name, signal] : channels()) count += signal.size();
    return count;
}

const System forgetting(Phase::layout, nullptr, [] { channels().clear(); });
const LiveCounter counter("listeners", count_listeners);

}  // namespace

Connection listen(std::string_view name, Owner owner, std::function<void(const Message&)> handler) {
    return channel(name).connect(std::move(owner), std::move(handler));
}

Connection listen(std::string_view name, Owner owner, std::function<void()> handler) {
    // Wrapped to ignore the message, so both kinds of handler share one signal.
    return channel(name).connect(std::move(owner), [handler = std::move(handler)](const Message&) { handler(); });
}

void stop_listening(std::string_view name, const Owner& owner) {
    channel(name).disconnect(owner);
}

void stop_listening(std::string_view name, Connection connection) {
    channel(name).disconnect(connection);
}

void send(std::string_view name, std::any data, Ref<Tracked> sender) {
    channel(name).emit(Message{std::string(name), std::move(data), std::move(sender)});
}

}  // namespace engine::messages
