/// A layout probe for a screen canvas: hangs one rectangle from the corner of another, and keeps it on the screen.
#pragma once

#include "engine/canvas/canvas.h"
#include "game/core/prelude.h"

namespace game {

class Test : public Component {
public:
    void describe(Fields& fields) override;

    Ref<Rect> rt1;  ///< The one that is placed.
    Ref<Rect> rt2;

private:
    void on_create() override;
    void update() override;

    Area rect;  ///< The screen, in canvas units.
    Ref<Scaler> canvaScaler;
};

}  // namespace game
