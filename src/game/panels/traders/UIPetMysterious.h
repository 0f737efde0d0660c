/// The visitor's icon on the main screen, with the time that he will still stay. It also draws his task.
#pragma once

#include <string>

#include "game/ui/UIBase.h"

namespace game {

class UIPetMysterious : public Panel<UIPetMysterious> {
public:
    UIPetMysterious();

    void Hide() override;

    /// With `bo` a visit begins and gets its task; without, a saved visit goes on as it is.
    void OnStart(bool bo);
    /// Each second of a visit, with the seconds that are left.
    void OnMysterious(int num);
    void OnStopMysterious();
    /// "mm:ss"
    static std::string UpdateTime(int t);
    /// A mine reports its level.
    void MineLv(int lv);

    int mMineRockLv = 1;
    bool mMboolMysterious = false;  ///< The merchant's panel is open.

private:
    Ref<Object> Mysterious_obj;
    Ref<Text> Mysterious_time;
};

}  // namespace game
