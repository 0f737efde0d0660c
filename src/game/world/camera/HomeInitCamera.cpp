/*
 * Decides in `Init`, from a flag for the run and a saved one, whether to show the opening view,
 * which `ShowIsland` ends after a set time and `on_destroy` ends in any case.
 */
#include "game/world/camera/HomeInitCamera.h"

#include "game/battle/flow/BattleManger.h"
#include "game/core/Const.h"
#include "game/data/GlobalDataManager.h"
#include "game/data/Saved.h"
#include "game/world/camera/CameraManager.h"

namespace game {

REGISTER_COMPONENT(HomeInitCamera);

namespace {
constexpr float parting_blend_seconds = 2;
}

void HomeInitCamera::on_create() {
    isBattle = BattleManger::isBattle;
}

void HomeInitCamera::Init() {
    // Cleared on the very first visit too, so a later return in that same run shows nothing
    // either.
    const bool first_of_this_run = std::exchange(Const::IsOpenInitCamera, false);
    const SavedFlag never_visited("IsFirstEnterHomeInitCamera", true);
    if (never_visited.Get()) {
        never_visited.Set(false);
    } else if (first_of_this_run) {
        start_routine(ShowIsland());
    }
}

void HomeInitCamera::on_destroy() {
    BuildingObj::on_destroy();
    SwitchView(false, parting_blend_seconds);
}

Routine HomeInitCamera::ShowIsland() {
    // Serves as both blend and wait: with 2, the view blends in until second 2 and back until
    // second 4.
    const float duration = Global::Float("HomeCameraInitTime", "2");
    SwitchView(true, duration);
    co_await seconds(duration);
    SwitchView(false, duration);
}

void HomeInitCamera::SwitchView(bool on, float blend_seconds) {
    if (CameraManager::Instance)
        CameraManager::Instance->SwithCamera(CameraType::家园初始化镜头, on, object(), blend_seconds);
}

}  // namespace game
