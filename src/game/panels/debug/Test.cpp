/*
 * Measures the screen area once on creation, then places the first rectangle anew each frame.
 */
#include "game/panels/debug/Test.h"

#include "engine/assets/fields.h"
#include "game/ui/helpers/UIMathEx.h"

namespace game {

REGISTER_COMPONENT(Test);

void Test::describe(Fields& fields) {
    fields("rt1", rt1);
    fields("rt2", rt2);
}

void Test::on_create() {
    canvaScaler = object().require<Scaler>();
    rect = UIMathEx::ScreenArea(*canvaScaler);
}

void Test::update() {
    // Either field may be unassigned.
    if (!rt1 || !rt2) return;
    UIMathEx::AnchorTo(rt1, UISide::TopLeft, rt2, UISide::BottomRight, object());
    // Comes after the anchoring, which would otherwise move the rectangle out again.
    UIMathEx::SetUIArea(rt1, rect, object());
}

}  // namespace game
