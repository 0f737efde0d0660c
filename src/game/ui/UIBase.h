/// The bases of every panel: a plain object, one of its class, that owns an instance of a template.
///
///     class UIShop : public Panel<UIShop, UIBaseAni> { ... };
///
/// | base               | loads its template   | opens and closes            |
/// |--------------------|----------------------|-----------------------------|
/// | `UIBase`           | in its constructor   | at once                     |
/// | `UIBaseAni`        | in its constructor   | with "Show" and "Hide" clips |
/// | `UIBaseDestory`    | in each `Show`       | at once                     |
/// | `UIBaseAniDestory` | in each `Show`       | with the clips              |
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "game/core/Singleton.h"
#include "game/ui/RTMono.h"
#include "game/ui/UIRoot.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class UIBase : public Tracked {
public:
    /// Every panel that has been made, in that order.
    static inline std::vector<Ref<UIBase>> uiList;

    UIBase();

    virtual void Show();
    virtual void Hide();
    /// Whether `HideAll` leaves this panel alone.
    virtual bool IsSkipHide() const { return false; }
    /// Hides every shown panel but `spared`.
    static void HideAll(const UIBase* spared = nullptr);

    /// True until a closing animation has ended.
    bool isShow() const { return _isShow; }
    /// The template's instance; empty while none is loaded.
    const Ref<Object>& Root() const { return _formTranform; }
    const Ref<RTMono>& mono() const { return _mono; }
    const CanvasRoot& canvasRoot() const { return UIRoot::Instance().GetCanvasrRoot(layer_); }

protected:
    /// Loads the template hidden, in place of any instance that is still there. `isSafe` keeps it clear of the notch.
    void LoadPrefab(std::string_view path, UILayer layer, bool isSafe = false);
    /// The same under any object, or with none at the top of the scene.
    void LoadPrefab(std::string_view path, const Ref<Object>& parent);
    void SetParent(const Ref<Object>& parent);
    void DestroyInstance();

    /// Has a named button play the click sound and then run `action`.
    Ref<Button> BindButton(std::string_view control, std::function<void()> action);

    Ref<Object> _formTranform;
    Ref<RTMono> _mono;
    bool _isShow = false;

private:
    UILayer layer_ = UILayer::Canvas2DBase;
};

/// From `Hide` until its next `Show` it takes no taps, so nothing is paid or confirmed twice.
class UIBaseAni : public UIBase {
public:
    void Show() override;
    /// Only starts the closing animation.
    void Hide() override;

protected:
    /// Each runs when its animation has ended.
    virtual void ShowAction() {}
    virtual void HideAction() { UIBase::Hide(); }

    Ref<Animator> animator;

private:
    void TakeTaps(bool takes);
};

class UIBaseDestory : public UIBase {
public:
    void Hide() override;
};

class UIBaseAniDestory : public UIBaseAni {
protected:
    void HideAction() override;
};

/// Gives the panel class `T` its one instance.
template <class T, class Base = UIBase>
class Panel : public Base {
public:
    using Base::Base;
    static T& I() { return Client::Singleton<T>::Instance(); }
};

}  // namespace game
