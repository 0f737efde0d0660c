/// A mined chunk: it lands beside its rock, then flies to the player's backpack or to the miner who struck it.
#pragma once

#include "engine/base/amount.h"
#include "game/core/prelude.h"

namespace game {

class Miner;

class Drop_the_mobile : public Component {
public:
    void describe(Fields& fields) override;

    /// Launches it towards the landing point `v3`, worth `_Gold`. It flies home when the backpack comes within
    /// `_distance`, or with `发动` as soon as it may. With `_gold` it is a coin or, for a `b_hp` above 1, a bottle.
    void OnRockStart(float _distance, float _speed, Amount _Gold, Vec3 v3, bool _gold, bool _isBattle, bool 发动,
                     Ref<Miner> miners, int b_hp);

private:
    void on_disable() override;

    Routine Travel(Vec3 landing, float speed);
    Routine Land(Vec3 landing, float speed);
    Routine FlyHome();
    /// Puts the look that far along an arc between two offsets from the chunk.
    void MoveLook(Vec3 from, Vec3 to, float height, float share);
    bool IsCalledHome() const;
    bool IsCoin() const { return b_golg && Hp <= 1; }
    Vec3 Home() const;
    void Credit();

    Amount Gold;              ///< What it is worth.
    float time_distance = 0;  ///< The radius of collection.
    bool b_golg = false;      ///< Not ore.
    int Hp = 0;
    bool 发动回收 = false;  ///< Collect at once.
    bool isBattle = false;
    Ref<Miner> miner;
    bool for_miner_ = false;  ///< Stays true when the miner is gone, whose ore is not the player's.
    Vec3 v3posminer{0};       ///< Where the miner's bag was at the launch.

    Ref<Object> look_;  ///< The visible part, which hops and tumbles about the straight flight.
    Vec3 rest_offset_{0};
    RoutineHandle travel_;
};

}  // namespace game
