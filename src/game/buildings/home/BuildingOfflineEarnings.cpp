#include "game/buildings/home/BuildingOfflineEarnings.h"

#include "engine/assets/fields.h"
#include "engine/scene/frame.h"
#include "game/core/Const.h"
#include "game/core/time/TimeTool.h"
#include "game/data/DataManager.h"
#include "game/data/GlobalDataManager.h"
#include "game/data/equipment/WeaponLevel1DataManger.h"
#include "game/data/mining/MiningDataManager.h"
#include "game/mining/rocks/Rocks.h"
#include "game/mining/timers/GameTimePet.h"
#include "game/panels/buildings/UIOfflineEarnings.h"

namespace game {

REGISTER_COMPONENT(BuildingOfflineEarnings);

namespace {

constexpr int unchecked_pause_seconds = 60;
constexpr int least_paid_seconds = 300;
/// How often play notes the leave time, so that a killed game is paid from about when it ended, as a quit is.
constexpr double leave_time_refresh_seconds = 60;

}  // namespace

void BuildingOfflineEarnings::describe(Fields& fields) {
    BuildingObj::describe(fields);
    fields("longcoin", longcoin);
}

SavedTime BuildingOfflineEarnings::OfflineEarnings_time() const {
    return SavedTime(PlacedKey("OfflineEarnings_time"));
}

Amount BuildingOfflineEarnings::SecondsAway() const {
    const std::int64_t left_at = OfflineEarnings_time().Get();
    return left_at > 0 ? Amount(TimeTool::ClientUTCNowSeconds()) - left_at : 0;
}

void BuildingOfflineEarnings::OnSave() {
    OfflineEarnings_time().Set(TimeTool::ClientUTCNowSeconds());
    saved_at_ = real_time();
}

// The first update comes after the start's check has read the time of the last leave. A paused game is away, and
// the pause has noted when it left.
void BuildingOfflineEarnings::update() {
    if (is_paused() || (saved_at_ >= 0 && real_time() - saved_at_ < leave_time_refresh_seconds)) return;
    OnSave();
}

void BuildingOfflineEarnings::on_pause(bool paused) {
    if (paused) return OnSave();
    // An absence too short to pay leaves the time of the pause, so play notes the time again from its next step.
    saved_at_ = -1;
    if (SecondsAway() > unchecked_pause_seconds) OnHad();
}

void BuildingOfflineEarnings::OnShow() {
    if (std::exchange(GameTimePet::OffBool, false)) OnHad();
    if (UIOfflineEarnings::Unclaimed() > 0 && !UIOfflineEarnings::I().isShow()) UIOfflineEarnings::I().Show();
}

void BuildingOfflineEarnings::OnHad() {
    const Amount minutes = PaidMinutes(SecondsAway());
    if (minutes <= 0) return;
    OnSave();  // With the offer, so that a killed game does not make it again.
    UIOfflineEarnings::I().OnShow(OreAMinute() * minutes, longcoin);
}

Amount BuildingOfflineEarnings::PaidMinutes(Amount seconds_away) {
    const Amount most = Global::Int("OfflineEarningsmaxtime");
    if (seconds_away >= most * TimeTool::MINUTE) return most;
    return seconds_away < least_paid_seconds ? 0 : seconds_away / TimeTool::MINUTE;
}

Amount BuildingOfflineEarnings::OreAMinute() {
    Amount chunk = MiningDataManager::Instance().MiningArray[1].OreModelValue;
    if (DataManager::mAccount->WeaponData_LV() > 0) {
        const Amount weapon = WeaponLevel1DataManger::Instance().Current().stoneRate;
        chunk = DataManager::OtherChannel() == Const::theim ? chunk + weapon : chunk * weapon;
    }
    return Rocks::Boosted(chunk) * Global::Int("OfflineEarningsCoin");
}

}  // namespace game
