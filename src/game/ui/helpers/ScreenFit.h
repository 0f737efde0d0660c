/// Small components that fit canvases and their pictures to the device's screen.
#pragma once

#include "engine/canvas/rect.h"
#include "game/core/prelude.h"

namespace game {

class CanvasRoot;

namespace Dovran {

/// Keeps its child "SafeArea" clear of the notch. An inset at the bottom is given back to it.
class SetCanvasBounds : public Component {
public:
    /// In pixels.
    void ApplySafeArea(const Area& area);

private:
    void on_create() override;
    void on_start() override;
    void update() override;

    Ref<Rect> panel;
    Area lastSafeArea;
    bool hasNotch = false;
    int notchHeight = 80;  ///< Pixels.
};

}  // namespace Dovran

/// Sizes a background so that it covers its canvas and keeps its shape, also when the window changes.
class BGScaler : public Element {
public:
    void describe(Fields& fields) override;
    void Scaler();
    void prepare() override { Scaler(); }

private:
    void on_start() override { Scaler(); }

    Vec2 textureOriginSize{2048, 1024};
};

/// Swaps a stretched background for one at the scale of a canvas layer.
class BgAdapter : public Component {
public:
    void describe(Fields& fields) override;
    void Refresh(const CanvasRoot& canvasRoot);

private:
    Ref<Object> 拉升图, 正常图;  ///< The stretched picture and the normal one.
};

/// Makes its canvas a screen canvas that one of the UI root's cameras sees.
class SetUICamera : public Component {
public:
    void describe(Fields& fields) override;

private:
    void on_create() override;

    bool is3D = false;
};

/// Sorts its canvas with the one around it, or with `NeedAdd` just above.
class CanvasAutoSet : public Component {
public:
    void describe(Fields& fields) override;

private:
    void on_start() override;

    bool NeedAdd = false;
};

/// Gives the image beside it a picture of the screen, once.
class ScreenShotter : public Component {
    void on_enable() override { start_routine(Capture()); }
    Routine Capture();
};

/// Only carries its two settings.
class SafeAreaFitter : public Component {
public:
    void describe(Fields& fields) override;

    bool drag = false;
    float offset = 0;
};

}  // namespace game
