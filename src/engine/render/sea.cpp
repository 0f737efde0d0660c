/*
 * Keeps a roster of the enabled seas and gives the last one it visits as the current sea, whose
 * level is its object's height.
 */
#include "engine/render/sea.h"

#include "engine/assets/fields.h"
#include "engine/scene/roster.h"

namespace engine {
namespace {

Roster<Sea> running_seas;

}  // namespace

REGISTER_COMPONENT(Sea);

Ref<Sea> Sea::current() {
    Sea* last = nullptr;
    // Without a running sea `last` stays null.
    running_seas.each([&](Sea& sea) { last = &sea; });
    return last;
}

void Sea::describe(Fields& fields) {
    fields("deep", deep);
    fields("shallow", shallow);
    fields("foam", foam);
}

float Sea::level() const {
    return object().position().y;
}

void Sea::on_enable() {
    running_seas.add(this);
}

void Sea::on_disable() {
    running_seas.remove(this);
}

}  // namespace engine
