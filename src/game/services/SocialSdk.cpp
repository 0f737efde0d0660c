/*
 * Activates the social service's app events at start, directly if it is already initialized,
 * otherwise once initialization calls back.
 */
#include "game/services/SocialSdk.h"

#include "platform/services/analytics.h"

namespace game {

namespace social = platform::services::social;

REGISTER_COMPONENT(SocialSdk);

void SocialSdk::on_start() {
    if (social::is_initialized()) {
        social::activate_app();
    } else {
        social::initialize(social::activate_app);
    }
}

}  // namespace game
