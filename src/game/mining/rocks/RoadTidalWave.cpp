/*
 * Runs a quake: 激发地震 tells GameTimePet, takes steering away, and grows the object from nothing to
 * full size over three seconds while the camera shakes. A timer gives steering back, and the end
 * of the tween lowers 是否发动 and hides the object until the next run. CreateMonster is a separate
 * path that widens only the body's radius.
 */
#include "game/mining/rocks/RoadTidalWave.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/assets/fields.h"
#include "engine/physics/character_controller.h"
#include "engine/render/virtual_camera.h"
#include "game/core/GlobalFunc.h"
#include "game/core/input/InputManager.h"
#include "game/core/time/Timer.h"
#include "game/mining/actors/Player.h"
#include "game/mining/actors/WeaponAgent.h"
#include "game/mining/timers/GameTimePet.h"
#include "game/world/camera/CameraManager.h"

namespace game {

REGISTER_COMPONENT(RoadTidalWave);

namespace {

constexpr float wave_seconds = 3;
constexpr float camera_blend_seconds = 1;
const Vec3 full_scale{100, 10, 100};
constexpr float full_radius = 50, radius_per_step = 0.8f;

/// Takes steering away and shakes the view, or undoes both.
void SetQuaking(bool quaking) {
    // Steering is switched before the camera is looked up, so it comes back even if there is no
    // camera manager by then.
    InputManager::Instance().isInputEnable = !quaking;
    if (!CameraManager::Instance) return;
    const Ref<VirtualCamera> camera =
        CameraManager::Instance->SwithCamera(CameraType::地震波动, quaking, camera_blend_seconds);
    const Ref<Animator> shaker = camera ? camera->object().get<Animator>() : nullptr;
    if (shaker) shaker->set_enabled(quaking);
}

}  // namespace

void RoadTidalWave::describe(Fields& fields) {
    fields.required("地震", 地震);
}

void RoadTidalWave::on_start() {
    Instance = this;
    object().set_active(false);
}

void RoadTidalWave::激发地震() {
    if (GameTimePet::Instance) GameTimePet::Instance->地震出现();
    SetQuaking(true);
    Timer::After(wave_seconds, no_owner, [] { SetQuaking(false); });

    SetOffFromPlayer();
    // The last run left the object at full size, so it is shrunk before it is shown.
    object().set_local_scale(0);
    object().set_active(true);
    GlobalFunc::PlayBtnSound3();
    tween::scale(object(), full_scale, wave_seconds).ease(Ease::in_quad).then(no_owner, [wave = Ref<Object>(object())] {
        是否发动 = false;
        if (wave) wave->set_active(false);
    });
}

// It mines in his name, and hurts nobody.
void RoadTidalWave::SetOffFromPlayer() {
    if (!Player::Instance || !Player::Instance->modelObj) return;
    const Ref<WeaponAgent> agent = 地震->object().get_or_add<WeaponAgent>();
    agent->SelfObj = Player::Instance;
    agent->isSkip = true;
    object().set_position(Player::Instance->modelObj->position());
}

Routine RoadTidalWave::CreateMonster() {
    // The radius grows per frame, not per second: step 62 reaches 49.6, so a 63rd runs and it ends
    // at about 50.4.
    for (float num = 0; num < full_radius;) {
        num += radius_per_step;
        地震->set_radius(num);
        co_await next_frame();
    }
}

}  // namespace game
