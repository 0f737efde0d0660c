/*
 * Connects the window's two buttons and acts on the typed text when the first is clicked.
 */
#include "game/panels/debug/CheatWnd2.h"

#include "engine/base/text.h"
#include "engine/canvas/button.h"
#include "engine/canvas/input_field.h"
#include "engine/scene/frame.h"
#include "platform/prefs.h"
#include "platform/settings.h"

namespace game {

bool CheatWnd2::OnOpen() {
    mInputField = Control("InputField")->require<InputField>();
    Control("Button")->require<Button>()->clicked.connect(this, [this] { CheatClick(); });
    Control("Button1")->require<Button>()->clicked.connect(this, [this] { Close(); });
    return Window::OnOpen();
}

void CheatWnd2::CheatClick() {
    // A copy, so the text can still be compared after the window closes.
    const std::string typed = mInputField->text();
    // The code may stand anywhere in the text, whereas "clear" must match exactly.
    if (contains(typed, platform::settings::get_string("cheat_access_code"))) Close();
    if (typed == "clear") {
        platform::prefs::wipe();
        request_quit();
    }
}

}  // namespace game
