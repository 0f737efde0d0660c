/// Calls for the buttons and texts that stand in the world, on a building and not on a panel.
#include "call.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/pointer.h"
#include "engine/canvas/text.h"
#include "engine/scene/scene.h"
#include "game/ui/RTMono.h"
#include "game/world/BuildingObj.h"

namespace drive {
namespace {

using namespace engine;

Ref<Object> find_part(const std::string& building_class, const std::string& name) {
    for (const auto& building : find_all<game::BuildingObj>()) {
        if (building->class_name() != building_class) continue;
        if (const Ref<Object> part = building->object().require<game::RTMono>()->FindGameObject(name)) return part;
    }
    throw std::invalid_argument("no " + building_class + " has a part '" + name + "'");
}

/// `{text, x, y}`, with the point on the screen only if it can be tapped; nil while it is hidden.
Json part(const std::string& building_class, const std::string& name) {
    const Ref<Object> object = find_part(building_class, name);
    if (!object->is_active()) return nullptr;
    Json found = Json::object();
    if (const Ref<Text> label = object->get_in_children<Text>()) found["text"] = label->text();
    lay_out_canvases();
    if (const std::optional<Vec2> point = object->get<Rect>() ? pointer::tap_point(*object) : std::nullopt) {
        found["x"] = point->x;
        found["y"] = point->y;
    }
    return found;
}

const Call calls[] = {{"part", part}};

}  // namespace
}  // namespace drive
