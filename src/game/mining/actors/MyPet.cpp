/*
 * Keeps the pet walking after the player, or seats it on a given parent for a ride. Following
 * works through the navigation components: FollowPlayer gives them the player's pet spot as
 * target, boarding takes it away and 下车操作 restores it.
 */
#include "game/mining/actors/MyPet.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/navigation/steering.h"
#include "engine/navigation/walk_animation.h"
#include "game/data/equipment/ActorDataManager.h"
#include "game/mining/actors/Player.h"

namespace game {

REGISTER_COMPONENT(MyPet);

namespace {

constexpr int perching_kind = 1;  // Sits above its seat.
constexpr float perch_height = 0.2f;

}  // namespace

void MyPet::describe(Fields& fields) {
    fields.required("bet", bet);
}

void MyPet::on_start() {
    Instance = this;
    Self_Parent = object().parent();
    // The player has to exist, with its table row set, before the pet starts.
    object().require<PathAgent>()->max_speed = static_cast<float>(Player::Instance->tableActorData->speed);
    FollowPlayer();
}

void MyPet::FollowPlayer() {
    const Ref<Object>& place = Player::Instance->宠物点;
    object().set_position(place->position());
    object().require<DestinationSetter>()->target = place;
    object().require<PathAgent>()->set_enabled(true);
}

void MyPet::OnPet(int num) {
    number = num;
    // An index that matches no kind, such as -1, hides them all.
    for (int kind = 0; kind < std::ssize(bet); ++kind) bet[kind]->object().set_active(kind == num);
}

void MyPet::OnpetSelect(int num) {
    OnPet(num);
    object().require<WalkAnimation>()->animator = bet.at(num);
}

void MyPet::上车操作(const Ref<Object>& parent) {
    const float body_height = object().require<WalkAnimation>()->animator->object().local_position().y;
    // Walking ends before the pet is seated, or it would be led off again.
    object().require<DestinationSetter>()->target = nullptr;
    object().require<PathAgent>()->set_enabled(false);
    object().set_parent(parent);
    object().set_local_rotation(no_rotation);
    // With the parent at 1.5 and the body at 0.5, the pet sits at 1.0; the perching kind sits at
    // 0.2.
    const float height = number == perching_kind ? perch_height : parent->local_position().y - body_height;
    object().set_local_position({0, height, 0});
}

void MyPet::下车操作() {
    object().set_parent(Self_Parent);
    FollowPlayer();
}

}  // namespace game
