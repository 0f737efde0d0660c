/*
 * Hides a change of scene behind a cover, with the steering off until Hide. Showing a cover with
 * an action starts the fade-in and the ShowMask routine side by side; the routine waits out the
 * fade, runs the action and calls FadeHide. UIMask also puts the player's body aside first and
 * waits for it to be switched on again, while UIMask1 fades out right after the action.
 */
#include "game/ui/screens/UIMask.h"

#include "engine/animation/tween.h"
#include "engine/canvas/group.h"
#include "game/core/Const.h"
#include "game/core/input/InputManager.h"
#include "game/mining/actors/Player.h"

namespace game {
namespace {

constexpr float voyage_fade_seconds = Const::UI_Fade_Time * 1.2f;
constexpr float voyage_rest_seconds = 0.5f;
constexpr float blink_fade_seconds = 0.5f;

/// Takes the player's body out of its scene, switched off, so that it survives the next load.
Ref<Object> SetPlayerAside() {
    const Ref<Object> body = Player::Instance ? Player::Instance->gameObj : nullptr;
    if (!body) return {};
    body->set_parent(nullptr);
    body->keep_across_scenes();
    body->set_active(false);
    return body;
}

}  // namespace

void Cover::Show() {
    if (_isShow) return;
    LoadPrefab(path_, UILayer::Canvas2DTop);
    InputManager::Instance().isInputEnable = false;
    UIBase::Show();
}

void Cover::Show(std::function<void()> act) {
    if (_isShow) return;
    Show();
    action = std::move(act);
    const Ref<Group> group = _formTranform->get_or_add<Group>();
    group->set_alpha(0);
    tween::fade(group, 1, fade_seconds_);
    _mono->start_routine(ShowMask());
}

void Cover::RunAction() {
    if (const auto act = std::exchange(action, nullptr)) act();
}

void Cover::FadeHide() {
    if (!_formTranform || !_formTranform->is_active()) return Hide();
    tween::fade(_formTranform->get_or_add<Group>(), 0, fade_seconds_).then(this, [this] { Hide(); });
}

void Cover::Hide() {
    InputManager::Instance().isInputEnable = true;
    UIBaseDestory::Hide();
}

UIMask::UIMask() : Panel("UI/UIMask", voyage_fade_seconds) {}

Routine UIMask::ShowMask() {
    // The fade began together with this wait, so the extra half second passes with the screen
    // fully covered.
    co_await seconds(FadeSeconds() + voyage_rest_seconds);
    // Comes before the action, since a scene load in there would take the body away with the old
    // scene.
    const Ref<Object> body = SetPlayerAside();
    HideAll(this);
    // Some panels give the steering back as they close.
    InputManager::Instance().isInputEnable = false;
    // The body was switched off above, so the loop below holds the cover until something switches
    // it on. Without a player there is nothing to wait for.
    RunAction();
    while (body && !body->is_active()) co_await next_frame();
    FadeHide();
}

UIMask1::UIMask1() : Panel("UI/UIMask1", blink_fade_seconds) {}

Routine UIMask1::ShowMask() {
    co_await seconds(FadeSeconds());
    RunAction();
    FadeHide();
}

}  // namespace game
