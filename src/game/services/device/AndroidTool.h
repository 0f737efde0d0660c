/// A few calls into the host activity, and a look-up of the country by network address.
#pragma once

#include "game/core/prelude.h"

namespace game {

class AndroidTool : public Component {
public:
    static inline Ref<AndroidTool> instance;
    bool LocateInter = false;  ///< The last look-up found the player in mainland China.

    static void CreatShortCut();
    static bool HaveSimToGetIP();
    static bool DeviceToGetIP();
    /// Asks the server that the settings name. A failure, or no answer within 5 s, changes nothing.
    Routine WWWToGetip();

private:
    void on_create() override { instance = this; }
    void on_start() override { object().keep_across_scenes(); }
};

}  // namespace game
