/// The fixture of the windows' tests: texts, and a finger.
#pragma once

#include <gmock/gmock.h>

#include "engine/canvas/canvas.h"
#include "game/ui/text/LanguagesManager.h"
#include "game/ui/windows/WindowRoot.h"
#include "platform/input.h"
#include "support/game_test.h"

namespace game {

using testing::ElementsAre;
using testing::HasSubstr;

class ScreenTest : public GameTest {
protected:
    ScreenTest() { LanguagesManager::Instance().InitLanguage(); }

    /// A template written in place, on a full-screen canvas.
    static Ref<Object> place(std::string_view lua) {
        return make(lua, WindowRoot::Instance().RootLayer(ECanvasLayer::Main));
    }

    static Vec2 center(const Ref<Object>& target) {
        lay_out_canvases();
        return target->require<Rect>()->screen_area().center();
    }

    void touch(Vec2 point) {
        platform::input::feed::touch(point);
        step();
    }

    void release() {
        platform::input::feed::release();
        step();
    }

    void tap(const Ref<Object>& target) {
        touch(center(target));
        release();
    }
};

}  // namespace game
