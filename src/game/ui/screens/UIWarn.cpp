/*
 * Announces a fight with a banner in one of two sets of texts and colours, and hides it after two
 * seconds. The constructor loads the panel and finds its parts; OnShow fills them in, unless an
 * earlier lair alarm still silences it through my_bool.
 */
#include "game/ui/screens/UIWarn.h"

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "game/core/time/Timer.h"
#include "game/ui/text/LanguagesManager.h"

namespace game {
namespace {

constexpr float shown_seconds = 2;
constexpr float silence_seconds = 5;

struct Warning {
    const char *title, *text;
    Color background, centre;
};

constexpr Warning lair{"title1", "title1_text", {236 / 255.f, 0, 0}, {1, 117 / 255.f, 34 / 255.f}};
constexpr Warning first_battle{"title2", "title2_text", {0, 0, 136 / 255.f}, {34 / 255.f, 1, 1}};

}  // namespace

UIWarn::UIWarn() {
    LoadPrefab("UI/UIWarn", UILayer::Canvas2DBase);
    title = _mono->Find<Text>("标题");
    title_txt = _mono->Find<Text>("说明");
    bg = _mono->Find<Image>("背景");
    centre = _mono->Find<Image>("中心");
}

void UIWarn::OnShow(bool sh) {
    if (my_bool) return;
    if (sh) {
        my_bool = true;
        // Runs from the start of the alarm: the banner goes after two seconds, and for three more
        // any warning is still dropped.
        Timer::After(silence_seconds, this, [this] { my_bool = false; });
    }
    const Warning& warning = sh ? lair : first_battle;
    title->set_text(LanguagesManager::Name(warning.title));
    title_txt->set_text(LanguagesManager::Name(warning.text));
    bg->set_color(warning.background);
    centre->set_color(warning.centre);
    Show();
    Timer::After(shown_seconds, this, [this] { Hide(); });
}

}  // namespace game
