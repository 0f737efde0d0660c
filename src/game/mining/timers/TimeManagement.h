/// The countdowns of the scene's features: the submarine, double ore, golden rocks, tasks and hints. None is saved.
#pragma once

#include "game/mining/timers/Countdown.h"
#include "game/world/BuildingObj.h"

namespace game {

class TimeManagement : public BuildingObj {
public:
    static inline Ref<TimeManagement> Instance;

    int mRockBool = 0;          ///< Cheat: the kind of prop, 1 to 5, that every rock of the player's drops.
    bool 稀有金色矿石 = false;  ///< Rocks may turn golden by now.
    bool 金币宝箱掉落 = false;  ///< The player lacked gold: the next rock should drop the gold chest.
    bool 砖石宝箱掉落 = false;  ///< The player lacked gems: the next rock should drop the gem chest.

    /// "mm:ss"
    static std::string UpdateTime(int inputTime) { return Countdown::Text(inputTime); }

    // The submarine's energy refill and its dive: start unless running, seconds left, call off.
    void 潜水艇能源补充(int time);
    float 潜水艇能源倒计时() const { return 能源补充.SecondsLeft(); }
    void 潜水艇能源初始化() { 能源补充.Cancel(); }
    void 潜水艇下潜时间(int time);
    float 潜水艇下潜倒计时() const { return 潜水艇下潜.SecondsLeft(); }
    void 潜水艇下潜初始化() { 潜水艇下潜.Cancel(); }

    // The task list, likewise.
    void 任务倒计时();
    float 倒计时任务() const { return 任务倒计.SecondsLeft(); }
    void 关闭任务() { 任务倒计.Cancel(); }

    /// Starts or extends double ore; any other kind of prop is ignored.
    void SetRockTime(int id);
    /// Tops running double ore up to its full time.
    void SetPropTime();
    /// The ore multiplier while double ore runs, else 0. Safe in a scene without these timers.
    static float RocksTimeRarc();
    float RocksTime() const { return timeEvent.SecondsLeft(); }

    void 矿堆双倍图标出现();  ///< Shakes the double-ore icon in a while.
    void 镐头出现();          ///< Shakes the super-pickaxe icon in a while.

    /// Refreshes the buildings' upgrade marks in a second, once for a whole burst of calls.
    void 延时刷新感叹();

    // Cool-downs; each test is true while its cool-down is idle.
    bool OralieTimeRarc() const { return !OralieEvent.IsRunning(); }  ///< Between golden rocks.
    void SetOralieTime();
    bool AndPropTimeRarc() const { return !AndEventProp.IsRunning(); }  ///< Between chests behind an interstitial.
    void SetPropAndTime();

private:
    void on_create() override { Instance = this; }
    void on_start() override { SetOralieTime1(); }
    void update() override;
    void on_destroy() override;

    void SetOralieTime1();  ///< Starts the wait for the first golden rock.
    void Time_Rock();       ///< Refreshes the upgrade marks.

    Countdown 能源补充;      ///< The submarine's energy refill.
    Countdown 潜水艇下潜;    ///< Its dive.
    Countdown 任务倒计;      ///< The task list.
    Countdown timeEvent;     ///< Double ore.
    Countdown 矿堆双倍;      ///< Until the double-ore icon shakes.
    Countdown 镐头;          ///< Until the super-pickaxe icon shakes.
    Countdown OralieEvent;   ///< Between golden rocks.
    Countdown OralieEvent1;  ///< Until the first golden rock.
    Countdown AndEventProp;
    float mRockRate = 0;
    float timeup = 0;          ///< Seconds since the countdown text was last written.
    bool LinShi_Bool = false;  ///< A refresh of the marks is scheduled.
};

}  // namespace game
