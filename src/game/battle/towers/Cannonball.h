/// A tower's shot. It flies straight to where its target stood, and its blast hurts every enemy near by.
#pragma once

#include "engine/base/amount.h"
#include "game/core/prelude.h"

namespace game {

/// It comes from `ObjPool`, and goes back there by itself.
class Cannonball : public Component {
public:
    void describe(Fields& fields) override;
    void OnStart(Vec3 point, Amount attack);

private:
    Routine Shoot();
    void Bomb(Vec3 point) const;
    void ShowFlying(bool flying) const;
    void OnDSes();  ///< Returns it to the pool.

    Vec3 target{0};
    float speed = 10;  ///< Units a second.
    Amount att = 1;    ///< The damage at the middle of the blast.

    Ref<Object> paodan;  ///< The shell.
    Ref<Object> Wei;     ///< Its trail.
    Ref<Object> BaoZa;   ///< The explosion.
};

}  // namespace game
