/*
 * Carries the player through a ride and turns broken blocks into stones in the load bed. Boarding
 * seats him, shows the joystick and, after a short delay, lets update steer; entering a bay parks
 * the drill, empties the bag toward him and gives his gear back. The roller's zone slows the drill
 * among blocks, while a second zone gathers stones and flies them into slots of the bag. Blocks
 * report here as they break, and the tallies kept here decide when a prop, an interstitial or a
 * stone is due.
 */
#include "game/mining/drill/BuildingVehicle.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/assets/fields.h"
#include "engine/scene/frame.h"
#include "game/core/Const.h"
#include "game/core/behaviours/RTEvent.h"
#include "game/core/input/InputManager.h"
#include "game/core/pool/PoolManager.h"
#include "game/core/sound/Vibration.h"
#include "game/data/GlobalDataManager.h"
#include "game/mining/actors/MyPet.h"
#include "game/mining/actors/Player.h"
#include "game/mining/actors/WeaponObj.h"
#include "game/mining/drill/BuildingBlock.h"
#include "game/mining/drill/BuildingBlockBag.h"
#include "game/mining/drill/MinerJoystick.h"
#include "game/panels/buildings/UIMinerYaogan.h"
#include "game/panels/props/UIProp.h"
#include "game/ui/hud/UIOre.h"
#include "game/world/Bezier.h"
#include "game/world/Decoration.h"
#include "game/world/camera/CameraManager.h"
#include "platform/random.h"

namespace game {

REGISTER_COMPONENT(BuildingVehicle);

namespace {

constexpr float steering_delay_seconds = 0.05f;
constexpr float shortest_ride_seconds = 4, shortest_rest_seconds = 3;
constexpr float camera_blend_seconds = 1;

constexpr float dead_zone = 0.1f;
constexpr float gravity = 9.8f;  // Units a second squared.
// Below the first, the drill is lifted to the second: from 2.2 it goes to 2.378, while 2.3 is left
// as it is.
constexpr float lowest_height = 2.25f, driving_height = 2.378f;
constexpr float roller_spin = -120;  // Degrees a second.
constexpr float DelayTime = 0.3f;    // Seconds for which a block slows it.
constexpr float vibration_guard_seconds = 0.1f;

constexpr int blocks_per_stone = 3;
constexpr float modelscale = 0.5f, shrink_seconds = 1;  // Of a gathered stone.
constexpr float flight_height = 5;

}  // namespace

void BuildingVehicle::describe(Fields& fields) {
    BuildingObj::describe(fields);
    fields.required("上车碰撞", 上车碰撞);
    fields.required("下车碰撞父节点", 下车碰撞父节点);
    fields.required("上车点", 上车点);
    fields.required("下车点", 下车点);
    fields.required("武器节点", 武器节点);
    fields.required("宠物节点", 宠物节点);
    fields.required("角色阻碍", 角色阻碍);
    fields.required("滚轮碰撞", 滚轮碰撞);
    fields.required("滚轮材质", 滚轮材质);
    fields.required("滚轮旋转物体", 滚轮旋转物体);
    fields.required("滚轮齿轮", 滚轮齿轮);
    fields.required("超级滚轮齿轮", 超级滚轮齿轮);
    fields.required("收集石头", 收集石头);
    fields.required("路径高点", 路径高点);
    fields.required("路径点", 路径点);
    fields.required("CameraFollower", CameraFollower);
    fields.required("moneyTemplates", moneyTemplates);
    fields("车轮", 车轮);
    fields("上车物件激活", 上车物件激活);
    fields("normalSpeed", normalSpeed);
    fields("moveSpeed", moveSpeed);
}

// Setting up.

void BuildingVehicle::Init() {
    Instance = this;
    targetBuildingBlockindex = GetRand();
    targetBuildingBlockAdsindex = Global::Int("BlockCountInterAds", "1000");
    animator = object().require<Animator>();
    controller = object().require<CharacterController>();
    initPos = object().position();
    angle = object().euler();

    上车碰撞->set_active(true);
    下车碰撞父节点->set_active(false);
    // Must run before ReSetSpeed, which overwrites moveSpeed. With the defaults, 50 percent of 5
    // is cut to a whole 2; taken afterwards, it would be based on normalSpeed, 8, and give 4.
    MinerStoneSpeed = Global::Int("MinerSpeedRate", "50") * moveSpeed / 100;
    ReSetSpeed(false);
    SetRunning(false);
    WatchZones();
}

void BuildingVehicle::WatchZones() {
    RTEvent::OnPlayer(上车碰撞, this, [this] { Board(); });
    for (const Ref<Object>& bay : 下车碰撞父节点->children())
        RTEvent::OnPlayer(bay, this, [this, bay] { Alight(bay); });

    RTEvent::OnTrigger(滚轮碰撞, this, [this](RTEvent::EventType type, Collider& other) {
        const Ref<Object> parent = other.object().parent();
        // The collider belongs to the block's model, so the block itself is looked up on the
        // parent.
        if (type == RTEvent::EventType::TriggerEnter && parent && parent->get<BuildingBlock>()) OnRollerHit();
    });
    RTEvent::OnTrigger(收集石头, this, [this](RTEvent::EventType type, Collider& other) {
        if (type != RTEvent::EventType::TriggerEnter) return;
        const Ref<BuildingBlockStone> stone = other.object().get<BuildingBlockStone>();
        // The flag is set as it is tested, so a stone that meets the zone again does not start a
        // second flight.
        if (stone && !std::exchange(stone->收集, true)) start_routine(Collect(stone));
    });
}

// The player and his pet outlive the scene, but not as children of something in it.
void BuildingVehicle::on_destroy() {
    BuildingObj::on_destroy();
    if (is_shutting_down()) return;
    // A set flag means that the timer has not yet switched the super drill off, so its icon is
    // still up.
    if (iswudi) UIProp::I().左侧开启倒计时(UIProp::drill_icon, false);
    if (!Player::Instance || !Player::Instance->gameObj->is_under(object())) return;
    // The gear goes back only if he is still driving, but the seat is left in either case, so that
    // he is not destroyed along with the drill.
    if (Player::Instance->isDrive) HandBackGear();
    Player::Instance->LeaveSeat(下车点->position());
}

// The ride.

void BuildingVehicle::Board() {
    上车碰撞->set_active(false);
    // After a ride the drill stands in a bay. Keeping the bays off for four seconds gives it time
    // to drive out before they can let him off again.
    Timer::After(shortest_ride_seconds, this, [this] { 下车碰撞父节点->set_active(true); });
    角色阻碍->set_active(false);
    UIOre::I().OnWork2(false);

    Player::Instance->上车(上车点);
    武器 = Player::Instance->上车武器操作(武器节点);
    if (MyPet::Instance) MyPet::Instance->上车操作(宠物节点);

    UIMinerYaogan::I().Show();
    minerJoystick = UIMinerYaogan::I().minerJoystick;
    Timer::After(steering_delay_seconds, this, [this] { isInit = true; });
    SetRunning(true);
}

void BuildingVehicle::Alight(const Ref<Object>& bay) {
    // Switched off first, so that a neighbouring bay cannot end the same ride twice.
    下车碰撞父节点->set_active(false);
    角色阻碍->set_active(true);
    ReSetSpeed(false);
    start_routine(ReopenBoarding());
    SwitchCamera(false);
    BuildingBlockBag::Instance->PushPlayerBag();
    HandBackGear();

    object().set_euler(angle);
    // Takes the bay's place on the ground but the drill's own starting height, so parking does not
    // depend on how high the bay's object sits.
    object().set_position({bay->position().x, initPos.y, bay->position().z});
    // The point is read after the drill has been moved, so that a point travelling with it is the
    // one beside the bay.
    start_routine(Player::Instance->下车(下车点->position()));
    isInit = false;
    // Comes before SetRunning, which disables the wheels' animators: they are told to stand while
    // still enabled.
    SetWheels(false);
    SetRunning(false);
}

void BuildingVehicle::HandBackGear() {
    UIOre::I().OnWork2(true);
    UIMinerYaogan::I().Hide();
    // This is the copy made on boarding. The player's own weapon is restored by the call on him
    // below.
    武器->destroy();
    Player& player = *Player::Instance;
    player.下车武器操作();
    player.Gun().RefreshInfo(true, player.scaleRate);  // It has come back at the size of the first level.
    if (MyPet::Instance) MyPet::Instance->下车操作();
}

Routine BuildingVehicle::ReopenBoarding() {
    while (BuildingBlockBag::Instance->isStoneEnterBag) co_await next_frame();
    co_await seconds(shortest_rest_seconds);
    上车碰撞->set_active(true);
}

void BuildingVehicle::SetRunning(bool running) {
    滚轮旋转物体->m_speed = running ? roller_spin : 0;
    for (const Ref<Object>& part : 上车物件激活) part->set_active(running);
    SetAnimator(running);
}

void BuildingVehicle::SetAnimator(bool isActive) {
    滚轮材质->set_enabled(isActive);
    animator->set_enabled(isActive);
    for (const Ref<Animator>& wheel : 车轮) wheel->set_enabled(isActive);
}

void BuildingVehicle::SetWheels(bool turning) {
    for (const Ref<Animator>& wheel : 车轮) wheel->set_float("Speed", turning ? 1 : 0);
}

void BuildingVehicle::SwitchCamera(bool on) const {
    CameraManager::Instance->SwithCamera(CameraType::推土机镜头, on, CameraFollower, camera_blend_seconds);
}

// Driving.

void BuildingVehicle::update() {
    if (!isInit || !Const::isGamePlaying()) return;
    // Runs ahead of the joystick test, so the slow-down also ends while nobody is steering.
    时间延迟();
    if (!minerJoystick || !minerJoystick->IsHeld()) return SetWheels(false);

    const Vec3 drag = InputManager::Instance().DetaPos;
    SetWheels(drag.x != 0 || drag.y != 0);
    // Either axis is enough. A drag of (0.05, 0.08) turns the wheels but does not move the drill;
    // (0.05, 0.2) does. The drag's y becomes the world's z.
    if (std::abs(drag.x) > dead_zone || std::abs(drag.y) > dead_zone) Steer({drag.x, 0, drag.y});
    KeepOnGround();
}

// How far the finger is dragged makes no difference to the speed.
void BuildingVehicle::Steer(Vec3 direction) {
    // The super drill takes normalSpeed directly, so blocks do not slow it even though moveSpeed
    // still drops.
    const auto speed = static_cast<float>(iswudi ? normalSpeed : moveSpeed);
    object().set_rotation(blend(object().rotation(), facing(direction), delta_time() * speed));
    // It moves where it points, not where the finger does, so a change of direction is driven as a
    // curve. The same speed sets how fast it turns, which makes it turn more slowly among blocks.
    controller->simple_move(object().forward() * speed);
}

void BuildingVehicle::KeepOnGround() {
    if (!controller->is_grounded()) {
        Player_Move.y -= gravity * delta_time();
        controller->move(Player_Move * delta_time());
    }
    const Vec3 place = object().position();
    if (place.y < lowest_height) object().set_position({place.x, driving_height, place.z});
}

void BuildingVehicle::OnRollerHit() {
    // A further block moves the end on rather than adding to it: hits at 10.0 and 10.2 seconds end
    // the slow-down at 10.5.
    TimeHitEnd = game_time() + DelayTime;
    ReSetSpeed(true);
    Vibrate();
}

void BuildingVehicle::时间延迟() {
    if (TimeHitEnd <= 0 || game_time() < TimeHitEnd) return;
    ReSetSpeed(false);
    TimeHitEnd = 0;
}

void BuildingVehicle::ResetTime() {
    constexpr double pause_seconds = 0.5;
    timeEnd = game_time() + pause_seconds;
}

bool BuildingVehicle::TimeEnd() const {
    return game_time() > timeEnd;
}

void BuildingVehicle::ReSetSpeed(bool isHit) {
    moveSpeed = isHit ? MinerStoneSpeed : normalSpeed;
    animator->set_bool("fensui", isHit);
    滚轮材质->set_bool("Hit", isHit);
}

void BuildingVehicle::Vibrate() {
    // Blocks met within the guard time share one vibration.
    if (std::exchange(isVibrate, true)) return;
    Timer::After(vibration_guard_seconds, this, [this] { isVibrate = false; });
    Vibration::Vibrate(Const::Vibrate_Time_Fierce);
}

// The super drill.

void BuildingVehicle::ExtendSuperDrill(float duration) {
    if (iswudi) {
        // The timer exists whenever iswudi is set, because its own callback is what clears the
        // flag. With 20 seconds left, 60 more make 80, and there is still a single timer to end
        // it.
        timeEvent->excuteTime += duration;
        return;
    }
    无极钻头(true);
    timeEvent = Timer::After(duration, this, [this] { 无极钻头(false); });
}

void BuildingVehicle::无极钻头(bool isActive) {
    iswudi = isActive;
    滚轮材质->set_bool("wudi", isActive);
    超级滚轮齿轮->set_active(isActive);
    滚轮齿轮->set_active(!isActive);
    if (isActive) 滚轮旋转物体->m_speed *= 2;
    UIProp::I().左侧开启倒计时(UIProp::drill_icon, isActive);
}

// What blocks leave behind.

int BuildingVehicle::GetRand() {
    // A draw of 60 with the default factor of 5 puts the next prop 300 blocks away. Each prop that
    // falls due draws a new distance.
    return platform::random::range(50, 100) * Global::Int("stonePropDrop", "5");
}

bool BuildingVehicle::CountForProp() {
    if (++BuildingBlockindex < targetBuildingBlockindex) return false;
    BuildingBlockindex = 0;
    targetBuildingBlockindex = GetRand();
    return true;
}

bool BuildingVehicle::CountForAd() {
    // With a target of 1000, the 1000th block returns true and the next counts as 1. Unlike the
    // prop's, this target is read once, in Init.
    if (++BuildingBlockAdsindex < targetBuildingBlockAdsindex) return false;
    BuildingBlockAdsindex = 0;
    return true;
}

void BuildingVehicle::AddBlockValue(float value, int level, Vec3 place) {
    // The rate is applied as a block breaks, so one stone can mix both: three blocks worth 2, the
    // last of them doubled, make 2 + 2 + 4 = 8.
    CurrentStoneValue += value * StoneRate;
    if (++blocks_in_stone_ < blocks_per_stone) return;
    blocks_in_stone_ = 0;
    const float stone_value = std::exchange(CurrentStoneValue, 0);
    // Settled before the stone is made, so the debt is already saved when the stone appears. A
    // result of 0 is normal: that stone fills the bag's pool and lands without paying.
    const Amount ore = BuildingBlockBag::Instance->Settle(stone_value);
    // The third block alone decides where the stone lies and which template it uses; level 1 is
    // entry 0.
    const auto stone = instantiate(moneyTemplates.at(level - 1), place, no_rotation)->require<BuildingBlockStone>();
    stone->level = level;
    stone->StoneValue = stone_value;
    stone->ore = ore;
}

Ref<Object> BuildingVehicle::获取路径高点(const Ref<Object>& target) const {
    const Ref<Object> point = PoolManager::I().SpawnAndClone(路径点, 路径高点);
    Vec3 place = point->position();
    // Keeps the arc at least 5 above the target: for a target at 3, a point at 6 is raised to 8,
    // while one at 9 stays.
    place.y = std::max(place.y, target->position().y + flight_height);
    point->set_position(place);
    return point;
}

Routine BuildingVehicle::Collect(Ref<BuildingBlockStone> stone) {
    co_await next_frame();
    const Ref<Object> piece = stone->object();
    // A stone that already has a flight keeps it; a second would pull it along two paths.
    if (piece->get<Bezier>()) co_return;
    piece->require<Collider>()->set_enabled(false);

    // The whole curve travels with the drill.
    const Ref<Object> slot = BuildingBlockBag::Instance->GetTranPoint();
    // The slot was reserved at take-off, so stones in the air together do not aim for the same
    // one. As a child of the slot, this point follows the drill, and the next line puts it where
    // the stone lies.
    const Ref<Object> start = PoolManager::I().SpawnAndClone(路径点, slot);
    start->set_position(piece->position());
    const Ref<Object> peak = 获取路径高点(slot);

    tween::scale(piece, modelscale, shrink_seconds).ease(Ease::linear);
    const Ref<Bezier> flight = piece->add<Bezier>();
    flight->controlPoints = {start, peak, slot};
    flight->action = [=] {
        PoolManager::DestroyPoolObject(start);
        PoolManager::DestroyPoolObject(peak);
        // The finished flight is removed before the stone settles, as unloading adds a new one to
        // the same object.
        flight->destroy();
        BuildingBlockBag::SetBag(piece, slot);
    };
}

}  // namespace game
