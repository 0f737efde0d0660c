/// Calls that look at a fight.
#include "call.h"
#include "engine/scene/scene.h"
#include "game/mining/actors/MonsterObj.h"

namespace drive {
namespace {

using namespace engine;

Json monsters() {
    Json found = Json::array();
    for (const auto& agent : find_all<game::MonsterObjAgent>()) {
        const auto& actor = agent->SelfObj;
        // An agent may have no actor, so that is tested before anything is read from it.
        if (!actor || !actor->isEnemy || actor->isDead()) continue;
        const Vec3 place = actor->modelObj->position();
        found.push_back({{"name", actor->gameObj->name()},
                         {"x", place.x},
                         {"y", place.y},
                         {"z", place.z},
                         {"hp", actor->Attr().CurrentHP}});
    }
    // With no living enemy this is an empty array, which reaches the script as an empty table and
    // not as nil.
    return found;
}

const Call calls[] = {{"monsters", monsters}};

}  // namespace
}  // namespace drive
