/*
 * Two items look up their controls by name in `Initialize` and connect handlers there: each menu
 * tab swaps its two looks when its toggle changes, and the resource bar counts quick taps on its
 * star.
 */
#include "game/ui/windows/MenuItems.h"

#include "engine/assets/fields.h"
#include "engine/canvas/button.h"
#include "engine/scene/frame.h"
#include "game/ui/windows/EventTriggerListener.h"

namespace game {

REGISTER_COMPONENT(UIMainMenuToggle);

void UIMainMenuToggle::describe(Fields& fields) {
    fields.required("m_enableGo", m_enableGo);
    fields.required("m_disableGo", m_disableGo);
}

void UIMainMenuToggle::SetEnable(bool enable) {
    m_enableGo->set_active(enable);
    m_disableGo->set_active(!enable);
}

Ref<Toggle> UIMainMenuToggle::toggle() const {
    return object().require<Toggle>();
}

bool UIMainMenu::Initialize() {
    m_levelToggle = BindTab("LevelToggle");
    m_shopToggle = BindTab("ShopToggle");
    m_settingsToggle = BindTab("SettingsToggle");
    // Comes after the bindings, so that a change raised here already reaches the tab's handler.
    m_levelToggle->toggle()->set_on(true);
    return UIItem::Initialize();
}

Ref<UIMainMenuToggle> UIMainMenu::BindTab(std::string_view name) {
    const Ref<UIMainMenuToggle> tab = Control(name)->require<UIMainMenuToggle>();
    tab->toggle()->changed.connect(this, [tab](bool isOn) { tab->SetEnable(isOn); });
    return tab;
}

bool UIResourceBar::Initialize() {
    EventTriggerListener::Get(*Control("StarRoot"))->onPointerClick.connect(this, [this](const PointerEvent&) {
        OnCheatClick();
    });
    return UIItem::Initialize();
}

void UIResourceBar::OnCheatClick() {
    constexpr double max_gap_seconds = 1;
    constexpr int taps_per_round = 8;
    // A gap of more than one second starts again at 1. Quick taps count 1 to 7, the eighth gives
    // (7 + 1) % 8 = 0, and the ninth 1.
    cheatNum = game_time() - lastCheatClickTime > max_gap_seconds ? 1 : (cheatNum + 1) % taps_per_round;
    lastCheatClickTime = game_time();
}

}  // namespace game
