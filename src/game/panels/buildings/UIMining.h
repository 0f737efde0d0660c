/// A small panel with one "mine" button, which only clicks. No feature opens it yet.
#pragma once

#include "game/ui/UIBase.h"

namespace game {

class UIMining : public Panel<UIMining> {
public:
    UIMining();

    void On_ad(std::string text) { obj = std::move(text); }

    std::string obj;  ///< What its opener last told it.
};

}  // namespace game
