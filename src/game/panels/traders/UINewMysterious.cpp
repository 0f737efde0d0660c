/*
 * Lists the visitor's tasks, pays gems for each claim and hands over a pet when every row is
 * claimed. 任务初始化 ties the rows to the drawn tasks, and until then they have none to show. A row
 * keeps only its task's kind and gems; the progress is looked up in MysteriousDataManager at each
 * redraw. Claim asks the manager for the reward, pays if the state changed, and leaves the count
 * and the pet to 已经领奖, which Show runs as well.
 */
#include "game/panels/traders/UINewMysterious.h"

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "game/core/input/InputManager.h"
#include "game/data/DataManager.h"
#include "game/data/features/MysteriousDataManager.h"
#include "game/mining/timers/TimeManagement.h"
#include "game/panels/traders/ShowOnly.h"
#include "game/ui/hud/UIOre.h"
#include "game/ui/text/LanguagesManager.h"
#include "platform/random.h"

namespace game {

namespace {

constexpr int list_page = 0, reward_page = 1;
constexpr float unclaimed_alpha = 0.5f;

MysteriousDataManager& Tasks() {
    return MysteriousDataManager::Instance();
}

}  // namespace

UINewMysterious::任务详细::任务详细(const Ref<Object>& row)
    : 背景(row),
      获得的砖石(row->at("Dim/Text")->require<Text>()),
      当前任务名(row->at("Tit")->require<Text>()),
      当前任务完成数量(row->at("Slider/Text")->require<Text>()),
      进度(row->at("Slider")->require<Slider>()),
      领奖(row->at("Lin")->require<Button>()),
      对号(row->at("dui")) {}

UINewMysterious::UINewMysterious() {
    LoadPrefab("UI/UINewMysterious", UILayer::Canvas2DBase);
    pages_ = mono()->FindGameObjectArray("不同界面");
    claimed_marks_ = mono()->FindAll<Image>("已经领取的数量");
    claimed_bar_ = mono()->Find<Slider>("已经完成的任务");
    countdown_ = mono()->Find<Text>("倒计时");
    reward_.FindControls(*mono());
    for (const Ref<Object>& row : mono()->FindGameObjectArray("任务")) {
        const std::size_t place = rows_.size();
        // The handler keeps the row's place and not a reference, because rows_ may move its
        // elements while it grows.
        rows_.emplace_back(row).领奖->clicked.connect(this, [this, place] { Claim(rows_[place]); });
    }
    BindButton("关闭", [this] { Hide(); });
    BindButton("关闭界面", [this] {
        if (TimeManagement::Instance) TimeManagement::Instance->关闭任务();
        Hide();
    });
}

void UINewMysterious::Show() {
    UIBase::Show();
    Tasks().界面的开关 = true;
    InputManager::Instance().isInputEnable = false;
    // Progress may have moved while the panel was hidden, so each opening redraws the rows.
    已经领奖();
}

void UINewMysterious::Hide() {
    UIBase::Hide();
    Tasks().界面的开关 = false;
    InputManager::Instance().isInputEnable = true;
}

void UINewMysterious::更新时间(const std::string& time) {
    countdown_->set_text(time);
}

void UINewMysterious::任务初始化() {
    ShowOnly(pages_, list_page);
    // Reset before the Show at the end, whose count would otherwise withhold the pet of the new
    // list.
    pet_given_ = false;
    DataManager::mAccount->SetMyPetCount(platform::random::range(0, PetRewardPage::pet_kinds));
    // Rows left over when fewer tasks are drawn must not keep an old kind; ShowProgress hides a
    // row whose kind finds no task.
    for (任务详细& row : rows_) row.任务名 = {};
    std::size_t next = 0;
    for (const auto& [kind, task] : Tasks().返回数据()) {
        // Throws if more tasks were drawn than the template has rows.
        任务详细& row = rows_.at(next++);
        row.任务名 = kind;
        row.获得砖石 = task.gem;
        row.获得的砖石->set_text(std::to_string(task.gem));
        row.当前任务名->set_text(LanguagesManager::Name(task.txt));
        row.进度->set_max(static_cast<float>(task.最大所完成数量));
    }
    Show();
}

void UINewMysterious::Claim(const 任务详细& row) {
    const bool claimed_before = ShowProgress(row);
    Tasks().领取奖励(row.任务名);
    // Gems are paid only on the change from unclaimed to claimed, so a refused or repeated claim
    // pays nothing.
    if (!claimed_before && ShowProgress(row)) UIOre::I().OnTotalGemstone(row.获得砖石);
    已经领奖();
}

bool UINewMysterious::ShowProgress(const 任务详细& row) {
    const MysteriousDataManager::task* task = Tasks().返回数据().find(row.任务名);
    row.背景->set_active(task != nullptr);
    if (!task) return false;
    // Work beyond the goal is not shown: 12 of 10 reads "10/10".
    const int done = std::min(task->当前已采集, task->最大所完成数量);
    row.进度->set_value(static_cast<float>(done));
    row.当前任务完成数量->set_text(fmt::format("{}/{}", done, task->最大所完成数量));
    row.领奖->set_interactable(task->是否完成任务);
    // The button and the tick take turns: a claimed task loses the one and gains the other.
    row.领奖->object().set_active(!task->是否已经领取奖励);
    row.对号->set_active(task->是否已经领取奖励);
    return task->是否已经领取奖励;
}

void UINewMysterious::已经领奖() {
    // The predicate also redraws its row, so this count refreshes the whole list.
    const auto claimed = std::ranges::count_if(rows_, &ShowProgress);
    claimed_bar_->set_value(static_cast<float>(claimed));
    // With two claimed, marks 0 and 1 are opaque and the others faded.
    for (int i = 0; i < std::ssize(claimed_marks_); ++i)
        claimed_marks_[i]->set_alpha(i < claimed ? 1 : unclaimed_alpha);
    // A row without a task counts as unclaimed, so the pet needs a claimed task in every row. The
    // flag keeps later redraws from granting it again.
    if (claimed == std::ssize(rows_) && !pet_given_) Onpet();
}

void UINewMysterious::Onpet() {
    pet_given_ = true;
    ShowOnly(pages_, reward_page);
    reward_.Grant(DataManager::mAccount->MyPetCount());
}

}  // namespace game
