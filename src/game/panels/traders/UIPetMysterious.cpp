/*
 * Begins the merchant's visits and shows his icon with the countdown. OnStart writes a whole visit
 * into the account, from which UIMysterious draws its pages. OnMysterious passes the remaining
 * time to the icon and, while mMboolMysterious is set, to the open panel. OnStopMysterious only
 * hides the icon and leaves the account as it is.
 */
#include "game/panels/traders/UIPetMysterious.h"

#include "engine/canvas/text.h"
#include "game/core/time/TimeTool.h"
#include "game/data/DataManager.h"
#include "game/data/GlobalDataManager.h"
#include "game/data/mining/MiningMachineDataManager.h"
#include "game/mining/timers/Countdown.h"
#include "game/panels/traders/UIMysterious.h"
#include "game/services/analytics/AnalyticDataHelper.h"
#include "game/ui/text/LanguagesManager.h"
#include "platform/random.h"

namespace game {

namespace {

constexpr int victory_task = 3, kill_task = 4;
constexpr int victories_row = 26, kills_row = 27;  // Their targets in the "Global" table.

}  // namespace

UIPetMysterious::UIPetMysterious() {
    LoadPrefab("UI/UIPetMysterious", UILayer::Canvas2DBase);
    Mysterious_obj = mono()->FindGameObject("神秘人");
    Mysterious_time = mono()->Find<Text>("神秘人倒计时");
}

void UIPetMysterious::Hide() {
    UIBase::Hide();
    OnStopMysterious();
}

void UIPetMysterious::OnStart(bool bo) {
    if (!bo) return;
    Account& account = *DataManager::mAccount;
    // The upper bound is left out, hence the + 1: the result is 3 or 4.
    const int kind = platform::random::range(victory_task, kill_task + 1);
    account.SetMysteriousCount(kind);
    // The target has to match the kind just drawn: 3 reads row 26, and 4 reads row 27.
    account.SetMysteriousGold(Global::Int(kind == victory_task ? victories_row : kills_row));
    account.SetMysteriousGoldNum(0);
    account.SetMyPetCount(platform::random::range(0, PetRewardPage::pet_kinds));
    // Comes after SetMysteriousCount, because TaskId reads the stored number: kind 4 is reported
    // as "task4".
    AnalyticDataHelper::SetMysterious(UIMysterious::TaskId());
    account.SetMysterious_Open(true);
    account.SetMysterious_stop(true);
    // Deliver measures the time that the task took from here.
    account.SetMysterious_currenttime(TimeTool::ClientUTCNowSeconds());
}

void UIPetMysterious::OnMysterious(int num) {
    // At zero or below the icon goes.
    Mysterious_obj->set_active(num > 0);
    Mysterious_time->set_text(UpdateTime(num));
    if (mMboolMysterious) UIMysterious::I().mMtime->set_text(LanguagesManager::Name("left") + UpdateTime(num));
}

void UIPetMysterious::OnStopMysterious() {
    Mysterious_obj->set_active(false);
}

std::string UIPetMysterious::UpdateTime(int t) {
    return Countdown::Text(t);
}

void UIPetMysterious::MineLv(int lv) {
    // Levels below one are ignored, so both copies keep their last value.
    if (lv <= 0) return;
    mMineRockLv = lv;
    MiningMachineDataManager::Instance().miningLv = lv;
}

}  // namespace game
