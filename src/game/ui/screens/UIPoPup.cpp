/*
 * Fills a card with a title, a description, a button text and, for some titles, a model. Each
 * showing first closes the one before and loads the prefab anew, so the handles are found again
 * each time. holds_steering_ records that OnGmew switched the steering off, and Hide and
 * HideAction give it back only then; Confirm switches it on in any case and runs the action last.
 */
#include "game/ui/screens/UIPoPup.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/input/InputManager.h"
#include "game/ui/text/LanguagesManager.h"
#include "game/world/guide/newHand.h"

namespace game {

void UIPoPup::Show() {
    HideAction();
    LoadPrefab("UI/UIPoPup", std::exchange(layer, UILayer::Canvas2DTop));
    _formTranform->set_sibling_index(0);
    Gnew = _mono->FindGameObject("建筑提升");
    Gnewtitle = _mono->Find<Text>("当前建筑名称");
    Gnewshow = _mono->Find<Text>("建筑说明");
    okText = _mono->Find<Text>("确定按钮文本");
    BindButton("确认", [this] { Confirm(); });
    UIBaseAniDestory::Show();
}

void UIPoPup::Show(std::string_view tit, std::string_view sh, std::string_view btn, std::function<void()> action) {
    Show();
    Gnewtitle->set_text(LanguagesManager::Name(tit));
    Gnewshow->set_text(LanguagesManager::Name(sh));
    okText->set_text(LanguagesManager::Name(btn));
    ShowPicture(tit);
    _action = std::move(action);
}

void UIPoPup::OnGmew(std::string_view tit, std::string_view sh, std::function<void()> action) {
    Show(tit, sh, "ok", std::move(action));
    // Comes after Show, which closes the previous pop-up and may switch the steering on in doing
    // so.
    InputManager::Instance().isInputEnable = false;
    holds_steering_ = true;
}

// The template names a model for each title that has one; the others keep its star.
void UIPoPup::ShowPicture(std::string_view title_key) {
    const std::string model = _mono->FindString(title_key);
    if (model.empty()) return;
    const Ref<MeshRenderer> renderer = _mono->Find<MeshRenderer>("Portrait");
    renderer->set_mesh(assets::load<Mesh>(model));
    // Scaled to the unit size that the template's stand expects.
    Bounds bounds;
    for (const Vec3& point : renderer->mesh()->positions) bounds.include(point);
    // The longest side becomes 1: a model of 2 by 4 by 1 is scaled by 0.25. The position below is
    // scaled to match, so a centre at height 2 is moved by -0.5.
    const float scale = 1 / std::max({bounds.size().x, bounds.size().y, bounds.size().z});
    renderer->object().set_local_scale(scale);
    renderer->object().set_local_position(-bounds.center() * scale);
    _mono->FindGameObject("Star")->set_active(false);
}

void UIPoPup::Confirm() {
    // Taken out first and called after Hide, so that the closing is under way before the action
    // opens anything else.
    const auto action = std::exchange(_action, nullptr);
    // Cleared so that the Hide below leaves the steering as OnShow may have set it.
    holds_steering_ = false;
    InputManager::Instance().isInputEnable = true;  // Whoever switched it off.
    if (newHand::Instance) newHand::Instance->OnShow();
    Hide();
    if (action) action();
}

void UIPoPup::Hide() {
    GiveSteeringBack();
    UIBaseAniDestory::Hide();
}

void UIPoPup::HideAction() {
    GiveSteeringBack();
    UIBaseAniDestory::HideAction();
}

void UIPoPup::GiveSteeringBack() {
    if (std::exchange(holds_steering_, false)) InputManager::Instance().isInputEnable = true;
}

}  // namespace game
