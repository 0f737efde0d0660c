/// Two ready-made items for windows: a menu of three tabs, and a resource bar.
#pragma once

#include "game/ui/windows/UIItem.h"

namespace engine {
class Toggle;
}

namespace game {

/// One tab, with a look for when it is selected and one for when it is not.
class UIMainMenuToggle : public Component {
public:
    void describe(Fields& fields) override;
    void SetEnable(bool enable);
    Ref<Toggle> toggle() const;

private:
    Ref<Object> m_enableGo, m_disableGo;
};

class UIMainMenu : public UIItem {
public:
    std::string PrefabName() const override { return "UIMainMenu"; }

private:
    bool Initialize() override;
    /// Has the looks of that tab follow its toggle.
    Ref<UIMainMenuToggle> BindTab(std::string_view name);

    Ref<UIMainMenuToggle> m_levelToggle, m_shopToggle, m_settingsToggle;
};

class UIResourceBar : public UIItem {
public:
    std::string PrefabName() const override { return "UIResourceBar"; }

    int cheatNum = 0;  ///< Rapid taps on the star; the eighth counts as 0.

private:
    bool Initialize() override;
    void OnCheatClick();

    double lastCheatClickTime = 0;  ///< Game time.
};

}  // namespace game
