/// The panel that celebrates an island taken from its monsters.
#pragma once

#include "game/ui/UIBase.h"

namespace game {

class BuildingMonsterbirthHome;

class UIMonsterbirthHome : public Panel<UIMonsterbirthHome, UIBaseAniDestory> {
public:
    /// Holds the player in his pose of victory before its camera, or lets him go.
    static void SetCheering(bool cheering);

    /// Shows it with the picture `id`, or the first if there is none such. Its button leads the camera to `home`.
    void OnIm(int id, const Ref<BuildingMonsterbirthHome>& home);
    void Show() override;
    void Hide() override;

private:
    void GoOn();

    Ref<BuildingMonsterbirthHome> _home;
};

}  // namespace game
