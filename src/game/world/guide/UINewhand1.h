/// The guide's part of the screen: a pointer toward a target that is far away, and a hand that panels can park on a
/// button.
#pragma once

#include <functional>

#include "engine/canvas/area.h"
#include "game/panels/battle/BattleGameTip.h"
#include "game/ui/UIBase.h"

namespace game {

class UINewhand1 : public Panel<UINewhand1> {
public:
    UINewhand1();
    void Hide() override;

    // The pointer.
    void 显示提示(const Ref<Object>& target);  ///< Makes it follow `target`.
    void 设置提示功能();                       ///< Places and turns it for this frame.
    void 关闭弹窗指引(bool b);                 ///< Shows it, with `b`, or hides it.
    void 箭头开关(bool b);                     ///< The same for its arrow alone.
    void 修改透明度(bool b);                   ///< Makes the arrow solid, with `b`, or faint.

    // The hand.
    /// Parks it on `tran`, shown if `btt`, and pauses the guide. Run the result to undo both.
    std::function<void()> OnUpData(const Ref<Object>& tran, bool btt);
    void 重置界面();  ///< Takes the hand away and lets the guide go on.
    void OnData();    ///< Takes the hand away and shows the panel.

private:
    /// Where the pointer may stand, in canvas units around the middle of the screen.
    Area PointerArea() const;
    void HideHand();

    Ref<Object> xin;  ///< The hand.
    BattleGameTip tip_;
    Ref<Image> 箭头;    ///< The pointer's arrow.
    Ref<Object> 箭头1;  ///< Whence its angle is measured.
};

}  // namespace game
