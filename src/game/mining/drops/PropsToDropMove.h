/// A prop on the ground: a chest or a power-up. While the player stands on it the prop panel makes its offer.
#pragma once

#include <functional>

#include "game/world/BuildingObj.h"

namespace game {

/// Added to an object from `ObjPool::OnAnd`.
class PropsToDropMove : public BuildingObj {
public:
    /// Drops it somewhere near `start1`. The panel runs `action` with the kind once it has granted the prop.
    void onStart(int lei, Vec3 start1, std::function<void(int)> action);
    /// Drops it at `start2`. With `diyi` it is one of the scripted first drops, which fly to the player.
    void onStart(int lei, Vec3 start1, Vec3 start2, bool diyi);
    /// Ends it, taken or expired. A second call does nothing.
    void OnsetAni();
    /// Whether it is a first drop of a power-up, which is taken without being asked about.
    bool 道具掉落类型() const;

    void on_trigger_enter(Collider& other) override;
    void on_trigger_exit(Collider& other) override;

    int leixing = 0;          ///< Its `PropKind`.
    int flushNum = 0;         ///< The gems in a gem chest.
    bool 第一次掉落 = false;  ///< A first drop.
    std::function<void(int)> _action;

private:
    void update() override;
    void on_destroy() override;

    void Land();
    Routine sds();  ///< Flies to the player.
    void Expire();
    void Vanish();
    /// Lets the next prop of its kind drop.
    void ReleaseMark();

    float time = 30;        ///< Seconds that it lies there.
    float timer = 0;        ///< Seconds that it has.
    bool recycle = false;   ///< It has landed.
    bool truebool = false;  ///< The player or the drill stands on it.
    bool ended_ = false;
};

}  // namespace game
