/*
 * Gives placed objects their shared life cycle, damage, range reports and save keys. `on_start`
 * fetches the common parts and then calls `Init`; from there on, pause, quit and destruction lead
 * through `SaveIfStarted` to `OnSave`. Enemy weapons arrive through `on_trigger_enter` and lower
 * `HP` in `Hurt`, while `ActorEnter` turns repeated range reports into single enter and exit
 * calls.
 */
#include "game/world/BuildingObj.h"

#include "engine/assets/fields.h"
#include "engine/physics/collider.h"
#include "engine/scene/messages.h"
#include "game/battle/flow/BattleManger.h"
#include "game/data/World.h"
#include "game/data/world/MapDataManager.h"
#include "game/mining/actors/MonsterObj.h"
#include "game/mining/actors/WeaponAgent.h"
#include "game/ui/RTMono.h"
#include "game/world/map/MapPoint.h"

namespace game {

REGISTER_COMPONENT(BuildingObj);

BuildingObj::BuildingObj() : world(World::Index()) {}

void BuildingObj::describe(Fields& fields) {
    fields("HP", HP);
}

void BuildingObj::on_start() {
    started_ = true;
    // Replaces any value that was set before the start.
    isBattle = BattleManger::isBattle;
    mono = object().get<RTMono>();
    地皮 = object().find("Building_ground");
    // Comes after the fields above are filled, so that an override of `Init` can use them.
    Init();
    if (isBattle) messages::listen("BattleGameOver", this, [this] { BattleGameOver(); });
}

void BuildingObj::on_pause(bool paused) {
    if (paused) SaveIfStarted();
}

void BuildingObj::on_quit() {
    SaveIfStarted();
}

// An override has to call this one, or destruction neither ends the listening nor saves.
void BuildingObj::on_destroy() {
    messages::stop_listening("BattleGameOver", this);
    SaveIfStarted();
}

// Before its start it has read nothing, and would save blanks over the real values.
void BuildingObj::SaveIfStarted() {
    if (started_) OnSave();
}

void BuildingObj::on_trigger_enter(Collider& other) {
    const Ref<WeaponAgent> weapon = other.object().get<WeaponAgent>();
    if (HP <= 0 || !isUnLock || !weapon || !weapon->SelfObj) return;
    MonsterObj& attacker = *weapon->SelfObj;
    // A weapon that touches this on its way to another target does no harm.
    if (attacker.isEnemy && attacker.Target == object()) Hurt(attacker);
}

void BuildingObj::Hurt(MonsterObj& enemy) {
    // Held at 0: with 30 left, a hit of 50 gives 0 and not -20. `on_trigger_enter` lets no further
    // hits through after that.
    HP = std::max(HP - enemy.Attr().Attack, 0.0f);
    if (IsDead() && isBattle && BattleManger::Instance) BattleManger::Instance->RemoveBuilds(this);
}

void BuildingObj::ActorEnter(MonsterObj& obj, bool isEnter) {
    // `exchange` stores the new state and returns the old, so reports of true, true, false cause
    // one enter and one exit. The state is one for all actors, not one for each.
    if (std::exchange(isActorEnter, isEnter) == isEnter) return;
    isEnter ? ActorEnterOnce(obj, true) : ActorExitOnce(obj, false);
}

bool BuildingObj::IsPlayer(const Collider& collider) {
    return collider.object().has_tag("Player");
}

int BuildingObj::TileIsland() const {
    const MapData* row = mapPoint ? mapPoint->TableMapData() : nullptr;
    return row ? row->island : 0;
}

std::string BuildingObj::PlacedKey(std::string_view prefix) const {
    if (!mapPoint) throw std::logic_error("stands on no tile, so it has no saved keys");
    return WorldKey(fmt::format("{}{}{}", prefix, mapPoint->MapNumber, index));
}

std::string BuildingObj::WorldKey(std::string_view prefix) const {
    return World::SuffixedAfterFirst(prefix, world);
}

std::string BuildingObj::NumberedWorldKey(std::string_view prefix) const {
    return World::Suffixed(prefix, world);
}

}  // namespace game
