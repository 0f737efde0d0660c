/*
 * Places the guide's marker and turns its pivot. The functions keep no state, so the caller
 * chooses between standing the marker free in the world and having it carried.
 */
#include "game/world/guide/GuideArrow.h"

#include "game/mining/actors/Player.h"
#include "game/mining/rocks/BuildingRock.h"
#include "game/mining/rocks/BuildingRockflush.h"

namespace game::GuideArrow {

Ref<Object> FindPlayer() {
    return Player::Instance ? Player::Instance->modelObj : nullptr;
}

Ref<Object> NearestRock(const Ref<BuildingRockflush>& rocks, Object& fallback) {
    const Ref<BuildingRock> rock = rocks ? rocks->GetDisTarget1() : nullptr;
    return rock ? rock->object() : fallback;
}

void Release(Object& marker, Vec3 place) {
    if (marker.parent()) marker.set_parent(nullptr);
    marker.set_position(place);
    marker.set_rotation(no_rotation);
}

void Carry(Object& marker, Object& carrier, const Object& rest) {
    if (marker.parent() != carrier) marker.set_parent(carrier);
    marker.set_position(rest.position());
    marker.set_rotation(rest.rotation());
}

void Face(Object& pivot, Vec3 target) {
    const Vec3 way = flat(target - pivot.position());
    // Straight above or below the target there is no direction on the ground, so the pivot keeps
    // its last facing.
    if (way != Vec3(0)) pivot.set_local_rotation(facing(way));
}

}  // namespace game::GuideArrow
