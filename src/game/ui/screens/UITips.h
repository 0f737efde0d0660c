/// Short messages that pop up and go away by themselves: the toast, and the box with a close button.
#pragma once

#include "game/ui/UIBase.h"

namespace game {

class BriefMessage : public UIBaseDestory {
public:
    /// `lanid` is a text key when `isLanid`, or else the text itself. It is dropped while another message shows.
    void Show(std::string_view lanid, bool isLanid);

protected:
    virtual void Load() = 0;

private:
    using UIBaseDestory::Show;
    Routine HideLater();
};

class UITips : public Panel<UITips, BriefMessage> {
    void Load() override;
};

class UIMsgBox : public Panel<UIMsgBox, BriefMessage> {
    void Load() override;
};

}  // namespace game
