/// Starts the social service and activates its app events.
#pragma once

#include "game/core/MonoSingleton.h"

namespace game {

class SocialSdk : public MonoSingleton<SocialSdk> {
    void on_start() override;
};

}  // namespace game
