/// The guide of the first world: it leads the player to the next building site, or to a rock while ore for the house is
/// short. Far from its target it points the way; near it, a marker bobs above the target.
#pragma once

#include "engine/base/amount.h"
#include "game/core/prelude.h"

namespace engine {
class Animator;
}

namespace game {

class BuildingRockflush;

class RoadNewHandTwo : public Component {
public:
    static inline Ref<RoadNewHandTwo> Instance;

    Amount 所需矿石;  ///< The ore that the target needs.

    void describe(Fields& fields) override;

    /// Takes a new target, and the ore that it needs.
    void 重置数据(Amount rock, const Ref<Object>& trans);
    void 更新矿石数据(Amount rock) { 所需矿石 = rock; }
    /// Stops leading to a site whose building now stands.
    void Forget(const Object& site);
    /// Switches the guide on or off, and hides the marker.
    void 关闭索引(bool b);
    /// After a pour into the house: rests for a moment if the ore has run short.
    void OnShowHide();
    /// Takes the home island's rocks.
    void OnAStart(Ref<BuildingRockflush> rocks) { buildingRockflushs = std::move(rocks); }
    void OnGameStart();
    void OnGameOver();

private:
    void on_create() override;
    void update() override;
    void on_destroy() override;

    void RoadUnLockShow();
    void OnDaoe();  ///< Switches off unless a site has handed a target since the last check.

    void Arm();
    void PickTarget();
    Ref<Object> 返回要寻找的物体() const;  ///< What to lead to now.
    Ref<Object> OnRoc_game() const;        ///< The nearest rock.
    void MarkTarget(bool in_sight);
    void PointAtTarget();
    void donghua();             ///< Brings the marker in.
    void 箭头显示管理(bool b);  ///< Shows the marker, or else the pointer on the screen.

    // From the template.
    Ref<Object> mTowerObj;   ///< The pivot that turns toward the target.
    Ref<Object> mTowerObj1;  ///< The marker.
    Ref<Object> v3pos;       ///< Where the marker rests.
    Ref<Animator> 箭头动画;  ///< The marker's animator.

    Ref<Object> 主角位置;      ///< The player.
    Ref<Object> 目标位置;      ///< The site.
    Ref<Object> 临时目标位置;  ///< What it points at now.
    Vec3 重置当前坐标{0};      ///< The marker's place above that.
    Ref<BuildingRockflush> buildingRockflushs;

    bool lins = true;               ///< No check is pending.
    bool 是否有新建筑 = false;      ///< A site has handed a target since the last check.
    bool 是否开界面 = false;        ///< The guide is on.
    bool isGameover = true;         ///< It picks no targets.
    bool 矿石停止 = false;          ///< It is armed.
    float 当前时间 = 0;             ///< Seconds counted toward arming.
    float timers = 0;               ///< Seconds since the last pick.
    float timedatime = 1;           ///< Seconds between picks.
    bool 判断是否看到建筑 = false;  ///< The player has yet to come near the new target.
    bool 判断箭头出现 = true;       ///< It is pointing from afar.
};

}  // namespace game
