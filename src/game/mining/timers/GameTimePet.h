/// The timed events of the home island: the visitor's comings and goings, the rock-refresh prop and the quake's rest.
#pragma once

#include <cstdint>

#include "game/mining/timers/Countdown.h"
#include "game/world/BuildingObj.h"

namespace game {

class GameTimePet : public BuildingObj {
public:
    static inline Ref<GameTimePet> Instance;
    static inline bool OffBool = true;  ///< The offline earnings of this run are still to be worked out.

    int Mysterious_num = 0;     ///< Seconds left of the visitor's stay, or of his absence.
    bool 掉落刷新道具 = false;  ///< A rock-refresh prop lies on the ground.

    /// "mm:ss"
    static std::string UpdateTime(int inputTime) { return Countdown::Text(inputTime); }

    // The visitor.

    static bool Mysterious_End();  ///< He is here.
    static void SetMysterious_End(bool present);
    /// Begins his cycle with a visit or, without `b`, takes it up where the save left it.
    void OnLongStart(bool b);
    /// Ends his stay, or his absence, at the next tick.
    void OnStopMysterious();
    /// Sends him away now, for a random while.
    void BeginAbsence();
    /// Whether his task is fulfilled.
    static bool Mysterious_TotalGold();

    // The rock-refresh prop.

    /// Starts or extends its timer; any other kind of prop is ignored.
    void SetRockflush(int id);
    /// Tops the running timer up to its full time.
    void SetPropTime();
    /// The share of its wait that a finished rock is spared while the timer runs, else 0. Safe without a home scene.
    static float RocksTimeRarcflush();
    float RocksTimeflush() const { return timeEventflush.SecondsLeft(); }
    /// Drops the prop here, unless one lies about or the quake wave is running.
    void 矿堆刷新出现();

    void 地震出现();                                         ///< Starts the quake's cool-down.
    float 地震倒计时() const { return 地震.SecondsLeft(); }  ///< What is left of it.

    /// Starts or extends the shop's discount.
    void SetRockTimeShop();
    float RocksTimeShop() const { return timeEventShop.SecondsLeft(); }

private:
    void on_create() override { Instance = this; }
    void on_enable() override;
    void Init() override;
    void update() override;
    void OnSave() override;
    void on_destroy() override;

    bool IsStallBuilt() const;
    void SaveCycle() const;
    void RestoreCycle();
    void OnMysterious();  ///< Starts the visitor's countdown unless it is running.
    Routine CountVisitorDown();
    void BeginPhase(bool present, int minutes);
    void BeginVisit();
    static void OnLose();                         ///< Reports the task of a visit that ran out.
    void OnInitialized();                         ///< Tells the stall whether the visitor is here.
    void 必掉刷新道具(Vec3 v3, int num, bool n);  ///< Drops a prop of kind `num`; `n` marks a first drop.

    RoutineHandle Association_into;  ///< The visitor's countdown.
    bool cycle_started_ = false;
    Countdown timeEventflush;  ///< The rock-refresh prop.
    Countdown timeEventShop;
    Countdown 地震;  ///< The quake's cool-down.
    float mRockRateflush = 0;
    float timeup = 0;  ///< Seconds since the countdown texts were last written.
};

}  // namespace game
