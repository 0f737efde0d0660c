/// Floats over the dock or a battle's sign: the entries left, the time until the next, and one for an ad.
#pragma once

#include <functional>

#include "game/panels/battle/BattleEntries.h"
#include "game/services/ads/IAdRewarded.h"
#include "game/ui/UIBase.h"

namespace engine {
class Slider;
}

namespace game {

class UIBoat : public Panel<UIBoat, UIBaseAniDestory>, public IAdRewarded {
public:
    static constexpr int TotalTime = BattleEntries::most;
    /// This trip's entry came from an ad, which spares the player the interstitial on the way.
    static inline bool isRewardEnter = false;

    /// Set `target` first.
    void Show() override;
    void ShowOver(const Ref<Object>& followed);
    void Hide() override;

    static int CurrentCount() { return BattleEntries::Count(); }
    void RefreshData();
    /// Uses one entry.
    void 次数操作();
    void OnAdRewarded() override;

    /// The player stands ready without an entry: offers the ad, and runs `depart` as soon as there is one.
    void WaitForEntry(Owner owner, std::function<void()> depart);
    void StopWaiting();
    /// Shows the ad button, if no entry is left, or hides it.
    void 设置按钮(bool isActive);

    Ref<Object> target;  ///< What it floats over.

private:
    void StartCountdown();
    Routine CountDown();
    void DepartIfWaiting();

    Ref<Text> 搜索;          ///< The entries.
    Ref<Slider> 进度;        ///< The refill.
    Ref<Text> 进度值;        ///< Its time left.
    Ref<Object> 按钮;        ///< The ad button.
    Ref<Object> 已满, 未满;  ///< Shown with a full stock, and with less.
    std::function<void()> enterbattle;
    RoutineHandle countdown_;
};

}  // namespace game
