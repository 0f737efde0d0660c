/// The visitor's task list: four tasks, and a pet for claiming them all.
#pragma once

#include <string>
#include <vector>

#include "game/panels/traders/PetRewardPage.h"

namespace engine {
class Slider;
}

namespace game {

enum class 任务类型;

class UINewMysterious : public Panel<UINewMysterious> {
public:
    UINewMysterious();

    void Show() override;
    void Hide() override;

    void 任务初始化();                       ///< Fills the rows from the drawn tasks, and shows the panel.
    void 已经领奖();                         ///< Counts the claimed tasks, and pays the pet at the last.
    void 更新时间(const std::string& time);  ///< Sets the countdown.

private:
    /// One row of the list.
    struct 任务详细 {
        explicit 任务详细(const Ref<Object>& row);

        Ref<Object> 背景;            ///< The row itself.
        任务类型 任务名{};           ///< Its task.
        int 获得砖石 = 0;            ///< The gems that it pays...
        Ref<Text> 获得的砖石;        ///< ...and their label.
        Ref<Text> 当前任务名;        ///< The title.
        Ref<Text> 当前任务完成数量;  ///< The progress in figures...
        Ref<Slider> 进度;            ///< ...and as a bar.
        Ref<Button> 领奖;            ///< Claims.
        Ref<Object> 对号;            ///< The tick.
    };

    void Claim(const 任务详细& row);
    /// Returns whether the row's task has been claimed.
    static bool ShowProgress(const 任务详细& row);
    void Onpet();

    std::vector<Ref<Object>> pages_;  ///< The list and the reward.
    std::vector<任务详细> rows_;
    std::vector<Ref<Image>> claimed_marks_;
    Ref<Slider> claimed_bar_;
    Ref<Text> countdown_;
    PetRewardPage reward_;
    bool pet_given_ = false;
};

}  // namespace game
