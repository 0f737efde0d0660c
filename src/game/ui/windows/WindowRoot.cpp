/*
 * Keeps one canvas for each layer of the window stack and hands out the objects under which
 * windows are placed. `on_create` claims the single instance and fills the layer map, so the
 * lookups work only after it has run. `CanvasOf` reads that map, `RootLayer` builds on it, and
 * `PutOnCanvas` and `CreateCommonComponent` use the safe part of a layer.
 */
#include "game/ui/windows/WindowRoot.h"

#include "engine/assets/fields.h"
#include "engine/canvas/canvas.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "game/core/logging/GameLog.h"
#include "game/ui/windows/MenuItems.h"

namespace game {

REGISTER_COMPONENT(WindowRoot);

WindowRoot& WindowRoot::Instance() {
    // Relies on `on_create` having set `msInstance` by the time this returns, since the result of
    // the call is ignored.
    if (!msInstance) instantiate("UI/WindowRoot");
    return *msInstance;
}

void WindowRoot::describe(Fields& fields) {
    fields.required("mSubWindowCanvas", mSubWindowCanvas);
    fields.required("mMainCanvas", mMainCanvas);
    fields.required("mPopupCanvas", mPopupCanvas);
    fields.required("mMsgBoxCanvas", mMsgBoxCanvas);
    fields.required("mGuideCanvas", mGuideCanvas);
    fields.required("mCommonCanvas", mCommonCanvas);
}

void WindowRoot::on_create() {
    // A second root gives way to the first, and returns before it could replace `msInstance`.
    if (msInstance) {
        object().destroy();
        GameLog::Warn("WindowsRoot has exist! Destorying self");
        return;
    }
    msInstance = this;
    using enum ECanvasLayer;
    mAllUICanvas = {{SubWindow, mSubWindowCanvas}, {Main, mMainCanvas},         {Common, mCommonCanvas},
                    {Popup, mPopupCanvas},         {MessageBox, mMsgBoxCanvas}, {Guide, mGuideCanvas}};
    GameLog::Info("WindowsRoot Awake");
}

const Ref<Camera>& WindowRoot::MainUICamera() {
    // A camera once found is kept; a failed search is repeated, and logged, at the next call.
    if (mCamera) return mCamera;
    if (const Ref<Object> holder = find_object("UICamera")) mCamera = holder->get<Camera>();
    if (!mCamera) log::info("UIRoot.MainUICamera is null.");
    return mCamera;
}

Ref<Canvas> WindowRoot::CanvasOf(ECanvasLayer layer) const {
    const auto found = mAllUICanvas.find(layer);
    return found == mAllUICanvas.end() ? nullptr : found->second;
}

Ref<Object> WindowRoot::RootLayer(ECanvasLayer layer) const {
    // Callers must pass a layer that has a canvas, which `unknown` has not.
    return CanvasOf(layer)->object();
}

void WindowRoot::PutOnCanvas(ECanvasLayer dest, const Ref<Object>& target) const {
    if (target) target->set_parent(SafeLayer(dest), Keep::world);
}

void WindowRoot::CreateCommonComponent() {
    mCommonComponentExists = true;
    mResourceBar = UIItem::Create<UIResourceBar>(SafeLayer(ECanvasLayer::Common));
    mMainMenu = UIItem::Create<UIMainMenu>(SafeLayer(ECanvasLayer::Common));
}

}  // namespace game
