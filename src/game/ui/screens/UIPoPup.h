/// The pop-up that introduces a building or a place: a title, a description and one button.
#pragma once

#include <string>

#include "game/ui/UIBase.h"

namespace game {

/// All texts are given as keys. The pop-up outlives scenes, so an `action` must test the handles that it holds.
class UIPoPup : public Panel<UIPoPup, UIBaseAniDestory> {
public:
    /// With an "ok" button; the player cannot steer until it closes. `action` runs when it is confirmed.
    void OnGmew(std::string_view tit, std::string_view sh, std::function<void()> action = {});
    /// With any button, and leaves the steering alone.
    void Show(std::string_view tit, std::string_view sh, std::string_view btn, std::function<void()> action);
    void Show() override;
    void Hide() override;

    UILayer layer = UILayer::Canvas2DTop;  ///< Another one holds for the next showing only.

private:
    void HideAction() override;
    void Confirm();
    void ShowPicture(std::string_view title_key);
    void GiveSteeringBack();

    Ref<Object> Gnew;  ///< The card.
    Ref<Text> Gnewtitle, Gnewshow, okText;
    std::function<void()> _action;
    bool holds_steering_ = false;
};

}  // namespace game
