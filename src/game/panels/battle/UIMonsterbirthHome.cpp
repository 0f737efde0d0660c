/*
 * Celebrates a captured island and then hands the game back to the player. `OnIm` opens the panel,
 * picks the picture and remembers the lair; the button closes the panel, turns the camera to that
 * lair and sends `GetLanderOver`. The input is locked while the panel is open and freed by `Hide`
 * through `SetCheering`.
 */
#include "game/panels/battle/UIMonsterbirthHome.h"

#include "engine/canvas/image.h"
#include "engine/scene/messages.h"
#include "game/battle/lairs/BuildingMonsterbirthHome.h"
#include "game/core/input/InputManager.h"
#include "game/mining/actors/Player.h"
#include "game/services/ads/AdsManager.h"
#include "game/world/camera/CameraManager.h"

namespace game {
namespace {

constexpr float camera_blend_seconds = 1;
const Vec3 toward_camera{0, 180, 0};

}  // namespace

// The input and the camera are switched even if there is no player or he has no animator; just the
// pose is skipped then. So a call with false gives the input back in any case.
void UIMonsterbirthHome::SetCheering(bool cheering) {
    InputManager::Instance().isInputEnable = !cheering;
    if (CameraManager::Instance)
        CameraManager::Instance->SwithCamera(CameraType::BattleVictory, cheering, camera_blend_seconds);
    const Ref<Player> player = Player::Instance;
    if (!player || !player->animator) return;
    player->PlayWin(cheering);
    if (cheering) player->modelObj->set_euler(toward_camera);
}

void UIMonsterbirthHome::Show() {
    LoadPrefab("UI/UIMonsterbirthHome", UILayer::Canvas2DMain);
    AdsManager::instance->ShowInterstitialVideo(AdsEvent::成功占领岛屿, {}, true, true);
    BindButton("下一关", [this] { GoOn(); });
    InputManager::Instance().isInputEnable = false;
    UIBaseAniDestory::Show();
}

void UIMonsterbirthHome::OnIm(int id, const Ref<BuildingMonsterbirthHome>& home) {
    Show();
    const std::vector<Value> sprites = _mono->FindObjectArray("岛屿素材");
    // With four pictures, an `id` of 4 or -1 falls back to the first. The list mustn't be empty,
    // since `at(0)` would throw. `Show` has to come first, because it loads the prefab that holds
    // the list.
    _mono->Find<Image>("岛屿图片")->load_picture(sprites.at(id >= 0 && id < std::ssize(sprites) ? id : 0).text());
    _home = home;
}

void UIMonsterbirthHome::Hide() {
    UIBaseAniDestory::Hide();
    SetCheering(false);
}

void UIMonsterbirthHome::GoOn() {
    // Hiding comes first, because it ends the victory camera; the lair's own camera move follows
    // it.
    Hide();
    if (_home) _home->SetCamera();
    messages::send("GetLanderOver");
}

}  // namespace game
