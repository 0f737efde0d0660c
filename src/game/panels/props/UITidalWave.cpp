/*
 * Ties a pop-up to the quake wave: while it shows, the camera is blended to the wave's view and
 * player input is off. Either of its two buttons runs the same closing step, which gives both back
 * and then starts the wave. The wave needs a live RoadTidalWave, and an interstitial follows it
 * only where ads are allowed.
 */
#include "game/panels/props/UITidalWave.h"

#include "engine/canvas/button.h"
#include "game/core/GlobalFunc.h"
#include "game/core/input/InputManager.h"
#include "game/mining/rocks/RoadTidalWave.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/analytics/AnalyticDataHelper.h"
#include "game/world/camera/CameraManager.h"

namespace game {

namespace {

constexpr float camera_blend_seconds = 1;

void FrameScene(bool on) {
    if (CameraManager::Instance) CameraManager::Instance->SwithCamera(CameraType::地震波UI, on, camera_blend_seconds);
}

}  // namespace

UITidalWave::UITidalWave() {
    LoadPrefab("UI/UITidalWave", UILayer::Canvas2DMain);
    for (const char* button : {"主屋升级说明", "升级按钮说明"}) {
        _mono->Find<Button>(button)->clicked.connect(this, [this] { Hideti(); });
    }
}

void UITidalWave::Show() {
    UIBaseAni::Show();
    点击 = false;
    AnalyticDataHelper::Setadv_pageshow(AdsType::adv激励视频, AdsEvent::地震波);
    FrameScene(true);
    InputManager::Instance().isInputEnable = false;
}

void UITidalWave::Hide() {
    UIBaseAni::Hide();
    InputManager::Instance().isInputEnable = true;
}

void UITidalWave::Hideti() {
    // The flag is read and set in one go, so a second tap, or one on the other button, does
    // nothing until Show clears it.
    if (std::exchange(点击, true)) return;
    GlobalFunc::PlayBtnSound();
    Hide();
    FrameScene(false);
    if (!RoadTidalWave::Instance) return;

    RoadTidalWave::是否发动 = true;
    RoadTidalWave::Instance->激发地震();
    if (AdsManager::IsAllowShowInters && AdsManager::instance) {
        AdsManager::instance->ShowInterstitialVideo(AdsEvent::地震波, {}, false, true);
    }
}

}  // namespace game
