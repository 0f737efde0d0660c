/// The pet that follows the player, and rides along on the drill.
#pragma once

#include <array>

#include "game/core/prelude.h"

namespace engine {
class Animator;
}

namespace game {

class MyPet : public Component {
public:
    static inline Ref<MyPet> Instance;  ///< Set at its first step.

    void describe(Fields& fields) override;

    /// Shows the kind of pet with that index, from 0, and lets it walk.
    void OnpetSelect(int num);
    /// Only shows it.
    void OnPet(int num);
    void 上车操作(const Ref<Object>& parent);  ///< Takes that seat.
    void 下车操作();                           ///< Goes back to following.

    int number = -1;  ///< The kind that shows.

private:
    void on_start() override;
    void FollowPlayer();

    std::array<Ref<Animator>, 3> bet;  ///< One for each kind.
    Ref<Object> Self_Parent;
};

}  // namespace game
