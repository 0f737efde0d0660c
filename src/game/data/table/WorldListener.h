/// Keeps a manager's dictionaries in step with the current world.
#pragma once

#include <functional>
#include <memory>

namespace game {

/// Calls `refresh` at once and after each change of world, for as long as it lives. Make it the last member.
class WorldListener {
public:
    explicit WorldListener(std::function<void()> refresh);
    ~WorldListener();

private:
    struct Subscription;
    std::unique_ptr<Subscription> subscription_;
};

}  // namespace game
