/*
 * Draws a battle's time line on a slider and flashes a warning on request. `Show` loads the prefab
 * and finds the slider and the warning, so it has to run before `RefreshData`, which places the
 * wave markers on the bar. After that the battle moves the bar through the setters, which check
 * `_isShow` first.
 */
#include "game/panels/battle/UIBattleProgress.h"

#include "engine/animation/tween.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "game/data/battle/BattleDataManager.h"
#include "game/ui/text/LanguagesManager.h"

namespace game {
namespace {

constexpr float warning_pop_seconds = 0.5f;
constexpr float warning_stay_seconds = 1;

float WaveTime(const BattleData& data, int wave) {
    return static_cast<float>(data.GetMonInfo(wave).time);
}

}  // namespace

// Takes the last wave's time as the latest, so the battle needs at least one wave. With that wave
// at 55 s the bar stands for 60 s.
float UIBattleProgress::TotalTime(const BattleData& data) {
    return WaveTime(data, data.WaveCount() - 1) + tail_seconds;
}

void UIBattleProgress::Show() {
    LoadPrefab("UI/UIBattleProgress", UILayer::Canvas2DBase);
    进度 = _mono->Find<Slider>("进度");
    当心 = _mono->FindGameObject("当心");
    进度->set_value(0);
    UIBaseDestory::Show();
}

void UIBattleProgress::RefreshData(const BattleData& data) {
    _mono->Find<Text>("关卡")->set_text(LanguagesManager::Name("Level2") + std::to_string(data.id));
    const Ref<Object> markers = _mono->FindGameObject("进度标记");
    const float width = 进度->rect().extent().x;
    for (int wave = 0; wave < data.WaveCount(); ++wave) {
        markers->child(wave)->set_active(true);
        const Ref<Rect> marker = markers->child(wave)->require<Rect>();
        const float offset = width * WaveTime(data, wave) / TotalTime(data);
        // The offset is added to where the marker already stands, so a second call on the same
        // prefab would push it further. On a bar 600 wide that stands for 60 s, a wave at 30 s
        // moves its marker by 300.
        marker->set_anchored_position(marker->anchored_position() + Vec2(offset, 0));
    }
}

void UIBattleProgress::设置进度(float value) {
    if (_isShow) 进度->set_value(value);
}

void UIBattleProgress::设置进度时间(float value, float time) {
    if (_isShow) tween::property(进度, &Slider::value, &Slider::set_value, value, time);
}

void UIBattleProgress::显示当心() {
    if (!_isShow) return;
    // Ends a flash still under way, so that a new warning starts again from nothing and runs its
    // full 2 seconds.
    tween::kill(当心);
    当心->set_local_scale(0);
    当心->set_active(true);
    tween::sequence(当心)
        .add(tween::scale(当心, 1, warning_pop_seconds))
        .wait(warning_stay_seconds)
        .add(tween::scale(当心, 0, warning_pop_seconds));
}

}  // namespace game
