/// The canvases on which windows stand, and the camera that shows them.
#pragma once

#include <map>
#include <memory>

#include "game/core/prelude.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace game {

class UIMainMenu;
class UIResourceBar;

/// From the bottom of the window stack to its top.
enum class ECanvasLayer { Main, SubWindow, Popup, MessageBox, Common, Guide, unknown };

class WindowRoot : public Component {
public:
    /// The one in the scene. When there is none, "UI/WindowRoot" is made.
    static WindowRoot& Instance();

    void describe(Fields& fields) override;

    /// Empty, and logged, when there is no "UICamera".
    const Ref<Camera>& MainUICamera();
    const std::map<ECanvasLayer, Ref<Canvas>>& AllUICanvas() const { return mAllUICanvas; }
    /// Empty for `unknown`.
    Ref<Canvas> CanvasOf(ECanvasLayer layer) const;
    const Ref<Canvas>& MainCanvas() const { return mMainCanvas; }

    Ref<Object> RootLayer(ECanvasLayer layer) const;
    /// The part of a layer that is clear of the notch.
    Ref<Object> SafeLayer(ECanvasLayer layer) const { return RootLayer(layer)->at("SafeArea"); }
    void PutOnCanvas(ECanvasLayer dest, const Ref<Object>& target) const;

    // The common components: the resource bar and the main menu, which all windows share.
    void CreateCommonComponent();
    void DestroyCommonComponent() { mCommonComponentExists = false; }
    bool CommonComponentExists() const { return mCommonComponentExists; }
    const std::shared_ptr<UIResourceBar>& ResourceBar() const { return mResourceBar; }
    const std::shared_ptr<UIMainMenu>& MainMenu() const { return mMainMenu; }

private:
    void on_create() override;

    static inline Ref<WindowRoot> msInstance;
    Ref<Camera> mCamera;
    Ref<Canvas> mSubWindowCanvas, mMainCanvas, mPopupCanvas, mMsgBoxCanvas, mGuideCanvas, mCommonCanvas;
    std::map<ECanvasLayer, Ref<Canvas>> mAllUICanvas;
    std::shared_ptr<UIResourceBar> mResourceBar;
    std::shared_ptr<UIMainMenu> mMainMenu;
    bool mCommonComponentExists = false;
};

}  // namespace game
