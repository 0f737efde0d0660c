/// The overlay of the very first run, which shows how to steer until the first touch.
#pragma once

#include "game/ui/UIBase.h"

namespace game {

class UINewhand : public Panel<UINewhand> {
public:
    UINewhand();
    void Hide() override;

private:
    Ref<Object> xin;  ///< The hand and its hint.
};

}  // namespace game
