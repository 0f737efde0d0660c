/// The drill: the player boards it, steers its roller through the block field, and alights with the stones that it has
/// gathered.
#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "game/core/time/Timer.h"
#include "game/world/BuildingObj.h"

namespace engine {
class Animator;
class CharacterController;
}  // namespace engine

namespace game {

class BuildingBlockStone;
class MinerJoystick;
class RotateObj;

class BuildingVehicle : public BuildingObj {
public:
    static constexpr char BuildName[] = "BuildingVehicle";
    static inline Ref<BuildingVehicle> Instance;

    void describe(Fields& fields) override;

    // The tallies of broken blocks, which run on from ride to ride.

    /// Counts one block toward the next prop; true when that is due.
    bool CountForProp();
    /// Counts one toward the next interstitial; true when that is due.
    bool CountForAd();
    /// Adds one block's value. Every third block leaves the sum behind as a stone, whose ore is owed until it lands.
    void AddBlockValue(float value, int level, Vec3 place);

    /// Runs the super drill for that long, after what is left of a running one.
    void ExtendSuperDrill(float duration);
    /// Doubles the value of blocks, or ends that.
    void 双倍道具(bool isActive) { StoneRate = isActive ? 2 : 1; }
    /// A half-second pause: starts it, and tells whether it is over.
    void ResetTime();
    bool TimeEnd() const;

    /// A pooled point above the drill for a flight to or from `target` to pass through. Give it back afterwards.
    Ref<Object> 获取路径高点(const Ref<Object>& target) const;
    void SwitchCamera(bool on) const;

private:
    void Init() override;
    void update() override;
    void on_destroy() override;
    void WatchZones();

    // The ride.
    void Board();
    void Alight(const Ref<Object>& bay);
    void HandBackGear();
    Routine ReopenBoarding();
    void SetRunning(bool running);
    void SetAnimator(bool isActive);
    void SetWheels(bool turning);

    // Driving.
    void Steer(Vec3 direction);
    void KeepOnGround();
    void OnRollerHit();
    void ReSetSpeed(bool isHit);
    void 时间延迟();  ///< Ends the slow-down when its time is up.
    void Vibrate();
    void 无极钻头(bool isActive);  ///< Switches the super drill.

    Routine Collect(Ref<BuildingBlockStone> stone);
    /// The number of blocks until the next prop.
    static int GetRand();

    // From the scene.
    Ref<Object> 上车碰撞;         ///< The boarding zone.
    Ref<Object> 下车碰撞父节点;   ///< Holds the bays in which it parks. They do not move with it.
    Ref<Object> 上车点;           ///< The seat.
    Ref<Object> 下车点;           ///< Where the player is put down.
    Ref<Object> 武器节点;         ///< Holds his weapon meanwhile.
    Ref<Object> 宠物节点;         ///< The pet's seat.
    Ref<Object> 角色阻碍;         ///< Keeps people out of it while it is parked.
    Ref<Object> 滚轮碰撞;         ///< The roller's zone.
    Ref<Animator> 滚轮材质;       ///< The roller's animator.
    Ref<RotateObj> 滚轮旋转物体;  ///< Spins the roller.
    Ref<Object> 滚轮齿轮;         ///< The plain roller.
    Ref<Object> 超级滚轮齿轮;     ///< The super drill's.
    Ref<Object> 收集石头;         ///< The zone that gathers stones.
    Ref<Object> 路径高点;         ///< Holds the high points of flights.
    Asset<Template> 路径点;       ///< What a flight's points are made from.
    Ref<Object> CameraFollower;
    std::vector<Ref<Animator>> 车轮;              ///< The wheels.
    std::vector<Ref<Object>> 上车物件激活;        ///< What is on only during a ride.
    std::vector<Asset<Template>> moneyTemplates;  ///< The stones, by block level from 1.

    Ref<CharacterController> controller;
    Ref<Animator> animator;
    Vec3 initPos{0}, angle{0};  ///< How it stood at the start.

    bool isInit = false;  ///< It can be steered.
    Ref<MinerJoystick> minerJoystick;
    Ref<Object> 武器;  ///< The copy of the player's weapon.

    // Units a second.
    int normalSpeed = 8;
    int moveSpeed = 5;        ///< The one in force. Its first value is the base of the next.
    int MinerStoneSpeed = 2;  ///< Among blocks.
    double timeEnd = 0;
    double TimeHitEnd = 0;   ///< When the slow-down ends; 0 without one.
    Vec3 Player_Move{0};     ///< The velocity of falling.
    bool isVibrate = false;  ///< It has just vibrated.

    bool iswudi = false;     ///< The super drill is on.
    TimeEventPtr timeEvent;  ///< Ends it.

    int BuildingBlockindex = 0, targetBuildingBlockindex = 0;        ///< Toward the next prop.
    int BuildingBlockAdsindex = 0, targetBuildingBlockAdsindex = 0;  ///< Toward the next interstitial.
    int blocks_in_stone_ = 0;
    float CurrentStoneValue = 0;
    float StoneRate = 1;
};

}  // namespace game
