/*
 * Shows a short message and takes it away after two seconds. Show has the subclass bring its own
 * prefab through Load, fills in the text, grows the panel from nothing and leaves the closing to
 * HideLater.
 */
#include "game/ui/screens/UITips.h"

#include "engine/animation/tween.h"
#include "engine/canvas/text.h"
#include "game/core/Const.h"
#include "game/ui/text/LanguagesManager.h"

namespace game {
namespace {

constexpr float grow_seconds = 0.5f;
constexpr float shown_seconds = 2;

}  // namespace

void BriefMessage::Show(std::string_view lanid, bool isLanid) {
    if (_isShow) return;
    Load();
    UIBase::Show();
    _mono->Find<Text>("提示")->set_text(isLanid ? UILocalization::Name(lanid) : std::string(lanid));
    _formTranform->set_local_scale(0);
    const Tween growing = tween::scale(_formTranform, 1, grow_seconds);
    if (!Const::isGamePlaying()) growing.unscaled();  // The cheat panel speaks while game time stands still.
    _mono->start_routine(HideLater());
}

Routine BriefMessage::HideLater() {
    // Counted from the start of the growing, so at normal speed the message stands at full size
    // for 1.5 seconds.
    co_await seconds(shown_seconds);
    Hide();
}

void UITips::Load() {
    LoadPrefab("UI/UITips", UILayer::Canvas2DTop);
}

void UIMsgBox::Load() {
    LoadPrefab("UI/UIMsgBox", UILayer::Canvas2DTop);
    BindButton("关闭按钮", [this] { Hide(); });
}

}  // namespace game
