/// The canvas layers on which panels stand, and the cameras that go with them.
#pragma once

#include <vector>

#include "game/core/Singleton.h"
#include "game/core/prelude.h"

namespace engine {
class Camera;
class Canvas;
class Rect;
}  // namespace engine

namespace game {

enum class UILayer {
    Canvas2DBase,  ///< The HUD and most panels.
    Canvas2DMain,  ///< Panels that must cover those.
    Canvas2DTop,   ///< Loading, masks, toasts and pop-ups.
    Canvas3D,
};

/// One layer.
class CanvasRoot {
public:
    explicit CanvasRoot(const Ref<Object>& trans);
    const Ref<Object>& FormTrans() const { return _formTrans; }
    const Ref<Canvas>& GetCanvas() const { return _canvas; }

private:
    Ref<Object> _formTrans;
    Ref<Canvas> _canvas;
};

/// Binds the scene's "UIRoot" object on first use, or makes it when no scene has, and keeps it for the whole run.
class UIRoot : public Singleton<UIRoot> {
public:
    UIRoot();

    const Ref<Object>& FormTrans() const { return _formTrans; }
    const Ref<engine::Camera>& Camera() const { return _camera; }
    const Ref<engine::Camera>& Camera3D() const { return _camera3D; }
    const CanvasRoot& GetCanvasrRoot(UILayer layer) const;

private:
    Ref<Object> _formTrans;
    Ref<engine::Camera> _camera, _camera3D;
    std::vector<CanvasRoot> canvasRoot;
};

}  // namespace game
