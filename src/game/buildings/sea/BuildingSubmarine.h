/// The submarine's dock. It is ready, dives, waits with its finds, refills its energy, and is ready again.
///
/// Both countdowns are `TimeManagement`'s. A dive and its finds outlast a restart; a refill does not.
#pragma once

#include <memory>

#include "game/buildings/OreSite.h"
#include "game/services/ads/IAdRewarded.h"

namespace engine {
class Animator;
class Button;
class Slider;
class Text;
}  // namespace engine

namespace game {

class TimeEvent;

/// It could be built with ore like any site, but every world has it built from the start.
class BuildingSubmarine : public OreSite, public IAdRewarded {
public:
    static inline Ref<BuildingSubmarine> Instance;

    void describe(Fields& fields) override;

    /// The length of a dive.
    static int DiveSeconds();
    /// Nothing keeps it from diving.
    bool IsReady() const { return !IsDiving() && !探索是否完成 && !是否再补充能源; }

    /// Surfaces with `b`, and dives without.
    void 潜水艇下潜(bool b, bool quan);
    void 潜水艇能量();            ///< Starts the refill, once the finds are claimed.
    void 能源是否补充完();        ///< Ends it.
    void 判断主角是否在范围内();  ///< Offers a player in the ring what fits the phase.
    /// Ends the dive early.
    void OnAdRewarded() override { Surface(); }
    /// Takes one poured batch.
    void On_Submarine(Amount ore) { TakeOre(ore); }

private:
    const SitePlan& Plan() const override;
    std::string Key(std::string_view prefix) const override { return NumberedWorldKey(prefix); }
    void Init() override;
    void OnChuFa() override {}  // The ring is its zone.
    void update() override;
    void on_pause(bool paused) override;

    SavedFlag 是否潜水模式() const;        ///< A dive is under way.
    SavedTime Submarine_Num_time() const;  ///< When it began.
    SavedInt 正在探索时间() const;         ///< Its seconds left when the world was loaded.
    bool IsDiving() const { return 是否潜水模式().Get(); }

    void RestoreDive();
    void CatchUp(float seconds_away);
    void Dive();
    void Surface();
    /// Sinks or rises, with the screw turning; the ring offers nothing until `on_end` has run.
    void Travel(float height, float seconds, std::function<void()> on_end);
    void ShowRefill(float seconds_left);
    void ShowDive(float seconds_left);
    void RefreshMark();

    void EnterRing();
    void LeaveRing();
    void PayForEnergy();
    void FinishAtOnce();

    // From the template.
    Ref<Slider> 正在补充能源滑动条;   ///< The refill's progress.
    Ref<Text> 能源物体剩余时间;       ///< Its time left.
    Ref<Button> 能源物体激励视频;     ///< Ends it for gems.
    Ref<Text> 花费砖石;               ///< How many.
    Ref<Slider> 探索倒计时显示;       ///< The dive's progress.
    Ref<Text> 探索倒计时;             ///< Its time left.
    Ref<Button> 探索立即完成按钮;     ///< Ends it at once.
    Ref<Object> 广告图标, 广告图标1;  ///< On that button: while it is free, and when it takes an ad.
    Ref<Object> 感叹号;               ///< The exclamation mark.
    Ref<Object> 潜水艇;               ///< The boat.
    Ref<Object> 下潜气泡;             ///< Its bubbles.
    Ref<Animator> 潜艇动画;           ///< Its screw.
    int Max_Rock = 100;               ///< The top of both sliders.

    int 能源补充时间秒 = 0;                     ///< The length of a refill.
    int 花费砖石数量 = 0;                       ///< The gems that end it now.
    bool 是否再补充能源 = false;                ///< It is refilling.
    bool 探索是否完成 = false;                  ///< It has surfaced, and its finds are unclaimed.
    bool 判断动画是否过度完 = true;             ///< It is neither sinking nor rising.
    bool b_judge = false;                       ///< The player stands in the ring.
    std::optional<std::int64_t> Rock_Num_time;  ///< When the app was paused.
    std::shared_ptr<TimeEvent> travel_end_;
};

}  // namespace game
