/// The sailing part of the dock and of the battle boat: takes the player aboard and sails off behind the cover.
#pragma once

#include <functional>

#include "game/core/prelude.h"

namespace game {

class Ferry {
public:
    void describe(Fields& fields);

    /// Runs `arrive` behind the cover, unless `owner` is gone by then. It sails once: later calls return false.
    bool Depart(const Ref<Component>& owner, std::function<void()> arrive);
    bool HasDeparted() const { return departed_; }

private:
    void SeatPlayer() const;

    Ref<Object> 移动节点;  ///< The animated boat. The trigger "start" sends it off; its event "start" calls the cover.
    Ref<Object> 人物位置;  ///< Where the player rides.
    bool departed_ = false;
};

}  // namespace game
