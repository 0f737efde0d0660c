/// An event that any number of owned handlers can subscribe to.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/guard.h"

namespace engine {

/// Names one subscription of one signal.
enum class Connection : std::uint64_t { none };

/// Handlers run in the order of subscription. One that is added during an emit waits for the next; one that is removed
/// during an emit, or whose owner has died, does not run.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Connection connect(Owner owner, Handler handler) {
        remove_if([](const Slot& slot) { return !slot.owner.alive(); });
        const auto id = static_cast<Connection>(++last_id_);
        slots_.push_back(std::make_shared<Slot>(Slot{std::move(owner), std::move(handler), id}));
        return id;
    }

    void disconnect(Connection id) {
        remove_if([id](const Slot& slot) { return slot.id == id; });
    }
    /// Removes every handler of that owner.
    void disconnect(const Owner& owner) {
        remove_if([&owner](const Slot& slot) { return slot.owner == owner; });
    }
    void clear() {
        remove_if([](const Slot&) { return true; });
    }

    void emit(Args... args) const {
        for (const auto& slot : std::vector(slots_)) {
            if (slot->live()) guarded(slot->owner.get(), [&] { slot->handler(args...); });
        }
    }

    std::size_t size() const {
        return std::ranges::count_if(slots_, [](const auto& slot) { return slot->live(); });
    }
    bool empty() const { return size() == 0; }

private:
    struct Slot {
        Owner owner;
        Handler handler;
        Connection id;
        bool connected = true;
        bool live() const { return connected && owner.alive(); }
    };

    template <class Test>
    void remove_if(Test test) {
        std::erase_if(slots_, [&](const auto& slot) { return !(slot->connected = !test(*slot)); });
    }

    std::vector<std::shared_ptr<Slot>> slots_;
    std::uint64_t last_id_ = 0;
};

}  // namespace engine
