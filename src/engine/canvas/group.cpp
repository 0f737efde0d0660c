/*
 * Describes groups and keeps a SafeArea's anchors on the device's safe area.
 */
#include "engine/canvas/group.h"

#include "engine/assets/fields.h"
#include "platform/device.h"

namespace engine {

REGISTER_COMPONENT(Group);
REGISTER_COMPONENT(ClipArea);
REGISTER_COMPONENT(SafeArea);

void Group::describe(Fields& fields) {
    fields("alpha", alpha_);
    fields("interactable", interactable);
    fields("blocks_touches", blocks_touches);
}

void SafeArea::fit() {
    const Vec2 screen = glm::max(platform::device::screen_size(), 1);
    const platform::device::Area safe = platform::device::safe_area();
    const Vec2 corner(safe.x, safe.y);
    // Anchors are shares of the screen: a safe area from 100 to 1900 on a height of 2000 gives
    // 0.05 and 0.95.
    rect().set_anchors(corner / screen, (corner + Vec2(safe.width, safe.height)) / screen);
    rect().set_size(Vec2(0));
}

}  // namespace engine
