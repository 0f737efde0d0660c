/*
 * Shows a building site outside the first world once it is available, and locks it while the house
 * is too low. Init starts the watch, whose messages run RoadUnLockShow until the house is high
 * enough; OnVfo reports the building to the shared data.
 */
#include "game/world/guide/RoadBuildings.h"

#include "engine/assets/fields.h"
#include "engine/canvas/text3d.h"
#include "game/core/time/Timer.h"
#include "game/data/World.h"
#include "game/data/world/BuildingsDataManager.h"
#include "game/world/guide/GuideCamera.h"

namespace game {

REGISTER_COMPONENT(RoadBuildings);

namespace {

constexpr float visit_delay_seconds = 2;
constexpr float visit_seconds = 3;

}  // namespace

void RoadBuildings::describe(Fields& fields) {
    BuildingSite::describe(fields);
    fields("Und", Und);
    fields("主屋等级", 主屋等级);
    fields("等级需求", 等级需求);
    fields("加号底座", 加号底座);
}

void RoadBuildings::Init() {
    if (world != World::first) Watch();
}

void RoadBuildings::OnVfo(bool b) {
    if (world != World::first && IsAvailable()) BuildingsDataManager::Instance().OnBool(Nasme, b);
}

void RoadBuildings::RoadUnLockShow(bool msg) {
    const bool available = IsAvailable();
    if (!IsTile()) object().set_active(available);
    // The watch goes on here, so a later message can still bring the site up.
    if (!available) return;

    const bool locked = IsHouseTooLow();
    if (!IsTile()) ShowLock(locked);
    if (msg && !IsMarkedBuilt()) Timer::After(visit_delay_seconds, this, [this] { Visit(); });
    if (!locked) StopWatching();
}

void RoadBuildings::Visit() {
    // Asked when the delay is over, so a tile that claimed the camera in the meantime goes first.
    if (!BuildingsDataManager::Instance().镜头优先地块) GuideCamera::Visit(Und, visit_seconds);
}

}  // namespace game
