/*
 * Runs the merchant's panel, first with the task page and after delivery with the reward page.
 * Both are drawn from the account, which holds the task's number, target and progress and the kind
 * of pet. Deliver checks the conditions, grants the pet through Mysterious_TotalOre and Onpet, and
 * clears the flag of the running visit; CloseReward then sends him off, unless another visit has
 * begun meanwhile. While the panel is open it keeps mMboolMysterious set, which lets
 * UIPetMysterious write the countdown into mMtime.
 */
#include "game/panels/traders/UIMysterious.h"

#include <algorithm>

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "game/buildings/traders/BuildingMysterious.h"
#include "game/core/time/TimeTool.h"
#include "game/data/DataManager.h"
#include "game/data/table/Description.h"
#include "game/mining/timers/GameTimePet.h"
#include "game/panels/traders/ShowOnly.h"
#include "game/panels/traders/UIPetMysterious.h"
#include "game/services/analytics/AnalyticDataHelper.h"
#include "game/ui/hud/UIOre.h"
#include "game/ui/text/LanguagesManager.h"

namespace game {

namespace {

// The pets take models 0 to 2, which leaves index 3 for him.
constexpr int visitor_model = PetRewardPage::pet_kinds;
constexpr char target_color[] = "#00FCFF", shortfall_color[] = "#FF0000";

Account& Save() {
    return *DataManager::mAccount;
}

}  // namespace

UIMysterious::UIMysterious() {
    LoadPrefab("UI/UIMysterious", UILayer::Canvas2DBase);
    bg = mono()->FindGameObject("任务界面");
    pet = mono()->FindGameObject("宠物界面");
    mGlod_obj = mono()->FindGameObjectArray("金币物体");
    bRock_Gold = mono()->Find<Text>("收集矿石物体");
    Materials_num = mono()->Find<Text>("资源数量");
    mMySlider = mono()->Find<Slider>("当前所有矿石");
    pet_Img = mono()->Find<Image>("宠物图片");
    mMtime = mono()->Find<Text>("倒计时时间");
    reward_.FindControls(*mono());
    upgrade_Img = BindButton("交付任务", [this] { Deliver(); });
    BindButton("关闭", [this] { Hide(); });
    BindButton("关闭获得宠物", [this] { CloseReward(); });
}

void UIMysterious::Show() {
    UIBaseAni::Show();
    // Filled before UpdatedParameter, which picks the pet's picture from it by index.
    mMyImage = BuildingMysterious::Instance->mMypet;
    reward_.OnGame(visitor_model);
    UpdatedParameter();
    UIPetMysterious& icon = UIPetMysterious::I();
    // Set before the refresh below, because OnMysterious writes to this panel only while it is
    // true.
    icon.mMboolMysterious = true;
    // The countdown would otherwise show an old time until its next tick.
    if (GameTimePet::Instance) icon.OnMysterious(GameTimePet::Instance->Mysterious_num);
}

void UIMysterious::Hide() {
    UIBaseAni::Hide();
    UIPetMysterious::I().mMboolMysterious = false;
}

// The task.

std::string UIMysterious::TaskId() {
    return "task" + std::to_string(Save().mMysteriousCount());
}

Amount UIMysterious::Mysterious_Count() {
    return Save().MysteriousGoldNum();
}

bool UIMysterious::Mysterious_TotalGold() {
    return Mysterious_Count() >= Save().MysteriousGold();
}

void UIMysterious::UpdatedParameter() {
    // OnStart raises this flag for each visit, and it is lowered here, so redrawing the page again
    // does not report another opening.
    if (Save().Mysterious_Open()) {
        Save().SetMysterious_Open(false);
        AnalyticDataHelper::SetMysteriousOpen();
    }
    bg->set_active(true);
    pet->set_active(false);
    // Task numbers start at one and pictures at zero: task 3 shows picture 2.
    ShowOnly(mGlod_obj, Save().mMysteriousCount() - 1);
    // The sentence comes in two parts around the number, so that the target alone can be coloured.
    const Description task(LanguagesManager::Name(TaskId()));
    bRock_Gold->set_text(task.before + Colored(target_color, std::to_string(Save().MysteriousGold())) + task.after);
    upgrade_Img->set_interactable(Mysterious_TotalGold());
    pet_Img->set_picture(mMyImage.at(Save().MyPetCount()));
    ShowProgress();
}

void UIMysterious::ShowProgress() {
    const Amount target = Save().MysteriousGold();
    mMySlider->set_max(target.to_float());
    mMySlider->set_value(Mysterious_Count().to_float());
    // The figure is capped while the bar gets the raw count: with 12 done of 10, the figure is 10.
    const std::string done = UIOre::OnValue(std::min(Mysterious_Count(), target));
    Materials_num->set_text((Mysterious_TotalGold() ? done : Colored(shortfall_color, done + " ")) + "/" +
                            UIOre::OnValue(target));
}

// The reward.

void UIMysterious::Deliver() {
    // The button was enabled at the last refresh, so both conditions are tested again at the
    // press.
    if (!GameTimePet::Mysterious_End() || !Mysterious_TotalGold()) return;
    Mysterious_TotalOre();
    if (GameTimePet::Instance) GameTimePet::Instance->OnStopMysterious();
    // Lowered here so that CloseReward, on finding it raised again, can tell that a new visit has
    // begun.
    Save().SetMysterious_stop(false);
    // A clock set back since he came makes it no time, not a negative one.
    const std::int64_t took =
        std::max<std::int64_t>(TimeTool::ClientUTCNowSeconds() - Save().Mysterious_currenttime(), 0);
    AnalyticDataHelper::SetMysteriouscomplete(TaskId(), took);
}

void UIMysterious::Mysterious_TotalOre() {
    // Must come before Onpet, since it turns the task page on and the reward page off. It also
    // draws the finished progress before the count is cleared.
    UpdatedParameter();
    Onpet();
    Save().SetMysteriousGoldNum(0);  // He is still here until the timer's next tick, and must not pay twice.
}

void UIMysterious::Onpet() {
    bg->set_active(false);
    pet->set_active(true);
    // The kind was stored when the visit began, so this is the pet whose picture the task page
    // showed.
    reward_.Grant(Save().MyPetCount());
}

void UIMysterious::CloseReward() {
    const bool next_visit_began = Save().Mysterious_stop();
    // If a new visit began while the reward page stood open, the merchant and his icon belong to
    // that visit and must stay.
    if (!next_visit_began) {
        // Ahead of the timer's tick, which would otherwise take his going for the end of an absence.
        if (GameTimePet::Instance && GameTimePet::Mysterious_End()) GameTimePet::Instance->BeginAbsence();
        UIPetMysterious::I().OnStopMysterious();
        if (BuildingMysterious::Instance) BuildingMysterious::Instance->OnGame_obj(false);
    }
    Hide();
}

}  // namespace game
