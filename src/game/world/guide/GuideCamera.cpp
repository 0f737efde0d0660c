/*
 * Switches the guide camera through the camera manager, blending over two seconds.
 */
#include "game/world/guide/GuideCamera.h"

#include "game/core/time/Timer.h"
#include "game/world/camera/CameraManager.h"

namespace game::GuideCamera {

void Switch(bool on, const Ref<Object>& target) {
    constexpr float blend_seconds = 2;
    if (CameraManager::Instance)
        CameraManager::Instance->SwithCamera(CameraType::新手引导镜头, on, target, blend_seconds);
}

void Visit(const Ref<Object>& target, float duration) {
    Switch(true, target);
    // The timer is tied to the camera manager, not to the target or the caller.
    Timer::After(duration, CameraManager::Instance, [target] { Switch(false, target); });
}

}  // namespace game::GuideCamera
