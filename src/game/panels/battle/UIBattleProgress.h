/// A battle's time line: its level, a bar with a marker for each wave, and a warning when one comes.
#pragma once

#include "game/ui/UIBase.h"

namespace engine {
class Slider;
}

namespace game {

struct BattleData;

class UIBattleProgress : public Panel<UIBattleProgress, UIBaseDestory> {
public:
    /// The seconds that the bar runs on beyond the last wave.
    static constexpr float tail_seconds = 5;
    /// The seconds of the battle clock that the whole bar stands for.
    static float TotalTime(const BattleData& data);

    void Show() override;
    /// Call it once after `Show`.
    void RefreshData(const BattleData& data);

    // These do nothing while the panel is hidden.

    void 设置进度(float value);                  ///< Sets the bar.
    void 设置进度时间(float value, float time);  ///< Lets it run there.
    void 显示当心();                             ///< Flashes the warning.

private:
    Ref<Slider> 进度;  ///< The bar.
    Ref<Object> 当心;  ///< The warning.
};

}  // namespace game
