/// The fixture of the panels' tests: English texts, the tables and a fresh save, in an empty world.
#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"
#include "engine/scene/template.h"
#include "game/core/input/InputManager.h"
#include "game/data/DataManager.h"
#include "game/data/table/TableManager.h"
#include "game/ui/UIBase.h"
#include "game/ui/text/LanguagesManager.h"
#include "platform/input.h"
#include "support/game_test.h"

namespace game {

class UiTest : public GameTest {
protected:
    UiTest() { LanguagesManager::Instance().InitLanguage(); }

    static void load_save() {
        ITableManager::LoadAll();
        DataManager::InitAllData();
    }

    static Ref<Object> make(std::string_view lua, const Ref<Object>& parent = {}) {
        return instantiate(Template(assets::evaluate(lua), "test"), parent);
    }

    static bool can_steer() { return InputManager::Instance().isInputEnable; }

    static std::string text(const UIBase& panel, std::string_view control) {
        return panel.mono()->Find<Text>(control)->text();
    }

    /// A real touch on the control's centre, whether or not it will take it.
    void tap(const UIBase& panel, std::string_view control) {
        lay_out_canvases();
        platform::input::feed::touch(panel.mono()->Find<Rect>(control)->screen_area().center());
        step();
        platform::input::feed::release();
        step();
    }
};

}  // namespace game
