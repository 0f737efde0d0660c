/// The base of windows: plain objects, one of a class at a time, that own an instance of a template while they are
/// open.
///
///     class MailWnd : public Window<MailWnd> {
///     public:
///         static constexpr WindowPrefabAttribute prefab{"Mail"};  // content/UI/Window/Mail.lua
///     };
///     UIGlobalFunc::OpenWnd<MailWnd>();
#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/assets/value.h"
#include "game/core/GlobalFunc.h"
#include "game/ui/windows/WindowManager.h"

namespace engine {
class Group;
}

namespace game {

class UIItem;

struct WindowPrefabAttribute {
    std::string_view prefabName;
};

/// All of `Window<T>` that does not depend on `T`.
class WindowBase : public IWindow, public std::enable_shared_from_this<WindowBase> {
public:
    const Ref<Object>& WndObject() const override { return mWndObject; }
    bool Visible() const override { return mWndObject && mWndObject->active_self(); }
    WindowStyle WinStyle() const override { return mWindowStyle; }
    void SetWinStyle(WindowStyle style) { mWindowStyle = style; }
    Ref<Canvas> OwnCanvas() const override;
    Ref<Group> CanvasGroup() const;
    int CompareTo(const IWindow* other) const override;

    /// One that is open already comes to the top of its canvas.
    void Open() override;
    void Close() override;
    void Show() override;
    /// It stays open, but is never the active window.
    void Hide() override;
    void Active() override { OnActive(); }
    void Deactive() override { OnDeactive(); }
    void SetAsLastSibling();

    /// The windows that `GotoPrevWindow` shows again before it closes this one.
    std::vector<Ref<IWindow>>& PrevWindow() { return mPrevWindow; }
    virtual void GotoPrevWindow();

    void FadeShow();
    virtual void FadeClose(bool needClose, Owner owner = no_owner, std::function<void()> fadeOverFunc = {});
    /// Plays a state of its animator, or with no name the initial one.
    void PlayCustomAnim(std::string_view animName = {});

    /// 1 until a window of this class has been active once; saved.
    virtual int IsFirstShow() const;
    virtual void SetIsFirstShow(int value);

    // The first object of that name, in any case, in the window or in a part of it.
    Ref<Object> Control(std::string_view name) const { return Control(name, mWndObject); }
    Ref<Object> Control(std::string_view name, Search search) const;
    Ref<Object> Control(std::string_view name, const Ref<Object>& parent, Search search = Search::all) const;

protected:
    virtual bool OnOpen() { return true; }
    /// May call `CancelClose`.
    virtual bool OnClose() { return true; }
    virtual bool OnShow() { return true; }
    virtual bool OnHide() { return true; }
    virtual void OnActive();
    virtual void OnDeactive() {}
    /// After each `Open` and `Show`: the place to report that the window was seen.
    virtual void EventSubmit(const std::map<std::string, Value>* /*data*/) {}

    void CancelClose() { CanBeClosed = false; }
    /// Closes the items, last first.
    void ClearItemList();
    static void OnClickedTimeOutQuit();

    std::vector<std::shared_ptr<UIItem>> itemList;  ///< Closed with the window.

private:
    void Reopen();
    /// False when the template is missing.
    bool CreateObject();
    void NarrowCamera();
    void RestoreCamera();
    /// Makes a change to the stack, and tells the windows that lose and gain the lead by it.
    static void ChangeStack(const std::function<void()>& change);

    WindowStyle mWindowStyle;
    std::vector<Ref<IWindow>> mPrevWindow;
    Ref<Object> mWndObject;
    LayerMask mCullingMask = all_layers;  ///< The camera's, from before this opened.
    bool CanBeClosed = true;
};

template <class T>
class Window : public WindowBase {
public:
    /// The open window of this class, or else a fresh one.
    static std::shared_ptr<T> Instance() {
        if (!Exist()) msInstance = std::make_shared<T>();
        return msInstance;
    }
    static bool Exist() { return msInstance && msInstance->WndObject(); }
    static const std::vector<WindowPtr>& AllWindows() { return WindowManager::AllWindows(); }

    std::string PrefabName() const override {
        if constexpr (requires { T::prefab.prefabName; }) {
            return std::string(T::prefab.prefabName);
        } else {
            throw std::logic_error("Window must set WindowPrefabAttribute for get prefabe name: " + debug_name());
        }
    }

    void Open() override {
        // While it waited in a queue, a reading of `Instance` may have replaced it.
        msInstance = std::static_pointer_cast<T>(shared_from_this());
        WindowBase::Open();
    }

private:
    static inline std::shared_ptr<T> msInstance;
};

struct UIGlobalFunc {
    /// Opens the window of that class, or shows it if it is open, and then runs `onOpen`.
    template <class T>
    static void OpenWnd(const std::function<void()>& onOpen = {}) {
        PreloadWnd<T>([&onOpen] { OpenTimed(T::Instance(), onOpen); });
    }
    template <class T>
    static void PreloadWnd(const std::function<void()>& onLoad) {
        GlobalFunc::PreloadWnd<T>(onLoad);
    }

private:
    static void OpenTimed(const WindowPtr& window, const std::function<void()>& onOpen);
};

}  // namespace game
