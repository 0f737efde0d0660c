/// The visiting merchant's panel: his task, how far it has come, and the pet that it wins.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/base/amount.h"
#include "game/panels/traders/PetRewardPage.h"

namespace engine {
class Slider;
class Texture;
}  // namespace engine

namespace game {

class UIMysterious : public Panel<UIMysterious, UIBaseAni> {
public:
    UIMysterious();

    void Show() override;
    void Hide() override;
    /// Turns to the task page and brings it up to date.
    void UpdatedParameter();

    static bool Mysterious_TotalGold();  ///< The task is fulfilled.
    static Amount Mysterious_Count();    ///< Its progress.
    /// The task's text key, which is also its name in reports: "task3".
    static std::string TaskId();

    Ref<Text> mMtime;  ///< The time that he will still stay.

private:
    void ShowProgress();
    void Deliver();
    void Mysterious_TotalOre();  ///< Pays out a fulfilled task.
    void Onpet();
    void CloseReward();

    Ref<Object> bg, pet;                 ///< The task page and the reward page.
    std::vector<Ref<Object>> mGlod_obj;  ///< One picture for each kind of task.
    Ref<Text> bRock_Gold;                ///< The task in words.
    Ref<Text> Materials_num;             ///< Its progress.
    Ref<Slider> mMySlider;
    Ref<Image> pet_Img;
    Ref<Button> upgrade_Img;  ///< Delivers.
    std::vector<Asset<Texture>> mMyImage;
    PetRewardPage reward_;
};

}  // namespace game
