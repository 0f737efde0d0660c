/// Keeps a manager's dictionaries in step with the current world.
#pragma once

#include "engine/scene/messages.h"
#include "game/core/prelude.h"
#include "game/data/World.h"

namespace game {

/// Calls `refresh` at once and after each change of world, for as long as it lives. Make it the last member.
class WorldListener : public Tracked {
public:
    explicit WorldListener(const std::function<void()>& refresh) {
        refresh();
        messages::listen(World::changed_message, this, refresh);
    }
};

}  // namespace game
