/*
 * Holds one-shot countdowns tied to this component, some of which end in a callback that sets a
 * flag, calls a building or shakes an icon. Double ore takes the longest path: `SetRockTime`
 * stores the rate and shows the icon, `update` rewrites the remaining time, and the end of the
 * timer hides the icon and starts the wait for its shake. The upgrade marks use one delayed call
 * instead, guarded by a flag.
 */
#include "game/mining/timers/TimeManagement.h"

#include "engine/scene/delayed_call.h"
#include "engine/scene/frame.h"
#include "game/battle/flow/BattleManger.h"
#include "game/buildings/home/BuildingHome.h"
#include "game/buildings/sea/BuildingSubmarine.h"
#include "game/buildings/shop/BuildingShop.h"
#include "game/buildings/traders/BuildingTreatments.h"
#include "game/buildings/traders/BuildingWeapon.h"
#include "game/core/time/TimeTool.h"
#include "game/data/GlobalDataManager.h"
#include "game/data/features/SubmarineDataManager.h"
#include "game/data/mining/NewinesDataManager.h"
#include "game/data/mining/PropsToDropDataManager.h"
#include "game/panels/props/UIProp.h"

namespace game {

REGISTER_COMPONENT(TimeManagement);

namespace {

constexpr float task_list_seconds = 1200;
constexpr float icon_hint_seconds = 30;
constexpr float marks_delay_seconds = 1;

float MinutesSetting(const std::string& name) {
    return Global::Float(name) * TimeTool::MINUTE;
}

const PropsToDropData& DoubleOre() {
    return PropsToDropDataManager::Instance().OnShowattribute(PropKind::rock_rate);
}

}  // namespace

void TimeManagement::update() {
    timeup += delta_time();
    // Taking 1 off instead of zeroing keeps the remainder, so the rhythm doesn't drift: at 1.02
    // the text is written and 0.02 carries over.
    if (timeup <= 1) return;
    timeup -= 1;
    if (RocksTime() > 0) UIProp::I().时间刷新(UIProp::double_text, UpdateTime(to_int(RocksTime())));
}

// The buff ends with its scene, but the panel lives on.
void TimeManagement::on_destroy() {
    // Needed only while the timer runs, since at a normal end its callback has already hidden the
    // icon.
    if (timeEvent.IsRunning()) UIProp::I().开启倒计时(UIProp::double_icon, false);
    BuildingObj::on_destroy();
}

void TimeManagement::潜水艇能源补充(int time) {
    能源补充.Start(static_cast<float>(time), this, [] { SubmarineDataManager::Instance().补充能源完成 = true; });
}

void TimeManagement::潜水艇下潜时间(int time) {
    潜水艇下潜.Start(static_cast<float>(time), this, [] {
        // The submarine may not exist when the dive ends, so the handle is tested then and not at
        // the start.
        if (BuildingSubmarine::Instance) BuildingSubmarine::Instance->潜水艇下潜(true, false);
    });
}

void TimeManagement::任务倒计时() {
    任务倒计.Start(task_list_seconds, this);
}

void TimeManagement::SetRockTime(int id) {
    if (id != PropKind::rock_rate) return;
    // Read anew for each prop, so an extension also applies the table's current rate to the time
    // still left.
    mRockRate = DoubleOre().attribute2;
    timeEvent.StartOrExtend(DoubleOre().attribute1 * TimeTool::MINUTE, this, [this] {
        UIProp::I().开启倒计时(UIProp::double_icon, false);
        矿堆双倍图标出现();
    });
    UIProp::I().开启倒计时(UIProp::double_icon, true);
}

void TimeManagement::SetPropTime() {
    timeEvent.TopUp(DoubleOre().attribute1 * TimeTool::MINUTE);
}

float TimeManagement::RocksTimeRarc() {
    // `mRockRate` keeps its last value after the buff ends. The running timer is what makes it
    // count, so read the rate through here.
    return Instance && Instance->timeEvent.IsRunning() ? Instance->mRockRate : 0;
}

void TimeManagement::矿堆双倍图标出现() {
    矿堆双倍.Start(icon_hint_seconds, this, [] { UIProp::I().道具抖动(UIProp::double_icon); });
}

void TimeManagement::镐头出现() {
    镐头.Start(icon_hint_seconds, this, [] { UIProp::I().道具抖动(UIProp::pickaxe_icon); });
}

void TimeManagement::SetOralieTime() {
    OralieEvent.Start(MinutesSetting("Rockgolden"), this);
}

void TimeManagement::SetOralieTime1() {
    OralieEvent1.Start(MinutesSetting("goldfirst"), this, [this] { 稀有金色矿石 = true; });
}

void TimeManagement::SetPropAndTime() {
    AndEventProp.Start(MinutesSetting("AndPropTime"), this);
}

void TimeManagement::延时刷新感叹() {
    // The order matters: in battle the `||` stops before the exchange, so the flag stays clear.
    // Otherwise the first call sets it and schedules the refresh, and calls during the wait find
    // it set and return.
    if (BattleManger::isBattle || std::exchange(LinShi_Bool, true)) return;
    call_after(marks_delay_seconds, this, [this] { Time_Rock(); });
}

void TimeManagement::Time_Rock() {
    // Cleared before the battle test. If a battle began during the wait and the flag stayed set,
    // later refreshes would be blocked.
    LinShi_Bool = false;
    if (BattleManger::isBattle) return;
    if (BuildingWeapon::Instance) BuildingWeapon::Instance->武器感叹();
    if (BuildingHome::Instance) BuildingHome::Instance->升级感叹();
    if (BuildingShop::Instance) BuildingShop::Instance->商店感叹();
    if (BuildingTreatments::Instance) BuildingTreatments::Instance->武器感叹();
    NewinesDataManager::Instance().矿场数量();
}

}  // namespace game
