/// Calls that look at the world: the scene, its components and its sounds.
#include "call.h"
#include "engine/audio/audio.h"
#include "engine/scene/scene.h"

namespace drive {
namespace {

using namespace engine;

Json describe(const Object& object) {
    const Vec3 position = object.position();
    return {{"name", object.name()}, {"x", position.x}, {"y", position.y}, {"z", position.z}};
}

Json find(const std::string& class_name) {
    Json found = Json::array();
    for (const auto& component : find_all(class_name)) found.push_back(describe(component->object()));
    return found;
}

const Call calls[] = {
    {"scene", [] { return scenes::last_single(); }},
    {"find", find},
    {"sounds", audio::take_started},
};

}  // namespace
}  // namespace drive
