/*
 * Opening creates the window's object from a cached template, lets `OnOpen` fill it, and only then
 * puts the window on the manager's stack; closing takes it off and destroys the object.
 * `mWndObject` tells the two states apart, being null unless the window is open. Changes to the
 * stack go through `ChangeStack`, which calls `Deactive` and `Active` when the lead has moved.
 * Methods that run hooks first take a shared pointer to the window, so that a hook cannot destroy
 * it midway.
 */
#include "game/ui/windows/Window.h"

#include <tuple>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/group.h"
#include "engine/render/camera.h"
#include "engine/scene/frame.h"
#include "engine/scene/template.h"
#include "game/core/logging/GameLog.h"
#include "game/data/Saved.h"
#include "game/ui/windows/UIItem.h"

namespace game {
namespace {

/// Kept for the whole run. Null for one that is missing.
const Asset<Template>& WindowTemplate(const std::string& name) {
    static std::map<std::string, Asset<Template>> msWinPrefabs;
    // Tests for the key and not for null, so a missing template is looked up just once per run.
    if (!msWinPrefabs.contains(name)) {
        msWinPrefabs.emplace(name, assets::try_load<Template>("UI/Window/" + name));
        GameLog::Debug("Create Prefab Name " + name);
    }
    return msWinPrefabs.at(name);
}

// The key comes from the dynamic class of `window`, so the flag belongs to the class and not to
// one object. It reads 1 until something is saved.
SavedInt FirstShow(const IWindow& window) {
    return SavedInt("show_" + detail::plain_name(typeid(window)) + "_first", 1);
}

bool IsPlaced(const IWindow* window) {
    return window && window->WndObject() && window->OwnCanvas();
}

// Compared from left to right: a higher canvas layer wins whatever the sorting orders, and the
// sibling index decides only between windows equal in both.
auto Height(const IWindow& window) {
    return std::tuple(window.CanvasLayer(), window.OwnCanvas()->sorting_order, window.WndObject()->sibling_index());
}

}  // namespace

Ref<Canvas> WindowBase::OwnCanvas() const {
    return WindowRoot::Instance().CanvasOf(CanvasLayer());
}

Ref<Group> WindowBase::CanvasGroup() const {
    return mWndObject->get_or_add<Group>();
}

int WindowBase::CompareTo(const IWindow* other) const {
    // A window without an object or canvas ranks lowest. `WindowManager::Sort` asks only whether
    // the result is below 0, so two such windows count as equal there.
    if (!IsPlaced(other)) return 1;
    if (!IsPlaced(this)) return -1;
    const auto order = Height(*this) <=> Height(*other);
    return (order > 0) - (order < 0);
}

void WindowBase::Open() {
    const WindowPtr self = shared_from_this();
    if (mWndObject) {
        Reopen();
    } else {
        if (!CreateObject()) return;
        OnOpen();
        if (!mWndObject) return;  // It has closed itself.
        NarrowCamera();
        ChangeStack([&] { WindowManager::Add(self); });
    }
    EventSubmit(nullptr);
}

void WindowBase::Reopen() {
    ChangeStack([this] {
        mWndObject->set_active(true);
        SetAsLastSibling();
    });
}

bool WindowBase::CreateObject() {
    const std::string name = PrefabName();
    const Asset<Template>& source = WindowTemplate(name);
    if (!source) {
        log::error("Can not load prefab: UI/Window/{}", name);
        return false;
    }
    const WindowRoot& root = WindowRoot::Instance();
    const bool whole_screen = mWindowStyle.Contains(WindowStyle::InRootLayer);
    mWndObject = instantiate(source, whole_screen ? root.RootLayer(CanvasLayer()) : root.SafeLayer(CanvasLayer()));
    mWndObject->set_name(name);
    return true;
}

void WindowBase::NarrowCamera() {
    const Ref<Camera> camera = WindowRoot::Instance().MainUICamera();
    // Saved even without the style, since `RestoreCamera` reads the style at closing, when
    // `SetWinStyle` may have changed it.
    if (camera) mCullingMask = camera->culling_mask;
    if (!mWindowStyle.Contains(WindowStyle::CullingMask)) return;
    log::info("LayerMask GUI : = {}", layer_index("GUI"));
    if (camera) camera->culling_mask = layer_mask("GUI");
}

void WindowBase::RestoreCamera() {
    if (!mWndObject || !mWindowStyle.Contains(WindowStyle::CullingMask)) return;
    if (const Ref<Camera> camera = WindowRoot::Instance().MainUICamera()) camera->culling_mask = mCullingMask;
}

void WindowBase::Close() {
    const WindowPtr self = shared_from_this();
    // Clears a refusal left from an earlier attempt. `OnClose` refuses through `CancelClose`; its
    // return value is ignored.
    CanBeClosed = true;
    OnClose();
    if (!CanBeClosed) return;
    // Must precede the change below, because it does nothing once `mWndObject` is null.
    RestoreCamera();
    ChangeStack([&] {
        WindowManager::Remove(self);
        // `Deactive` follows only after this, so `OnDeactive` finds `mWndObject` null in a window
        // that closes while active.
        if (const Ref<Object> closed = std::exchange(mWndObject, nullptr)) closed->destroy();
    });
    ClearItemList();
}

void WindowBase::Show() {
    const WindowPtr self = shared_from_this();
    OnShow();
    if (mWndObject && !Visible()) ChangeStack([this] { mWndObject->set_active(true); });
    EventSubmit(nullptr);
}

void WindowBase::Hide() {
    const WindowPtr self = shared_from_this();
    if (Visible()) ChangeStack([this] { mWndObject->set_active(false); });
    OnHide();
}

void WindowBase::ChangeStack(const std::function<void()>& change) {
    const WindowPtr before = WindowManager::ActiveWindow();
    change();
    const WindowPtr after = WindowManager::ActiveWindow();
    // Reopening the window that already leads, or hiding one beneath it, ends here without a
    // message to either.
    if (before == after) return;
    if (before) before->Deactive();
    if (after) after->Active();
}

void WindowBase::SetAsLastSibling() {
    mWndObject->set_sibling_index(-1);
    WindowManager::SetSortingOrderDirty();
}

void WindowBase::OnActive() {
    const WindowRoot& root = WindowRoot::Instance();
    if (root.CommonComponentExists() && mWindowStyle.Contains(WindowStyle::ShowResources)) {
        root.CanvasOf(ECanvasLayer::Common)->sorting_order = OwnCanvas()->sorting_order + 1;
    }
    if (IsFirstShow() == 1) SetIsFirstShow(0);
}

void WindowBase::GotoPrevWindow() {
    const WindowPtr self = shared_from_this();
    GameLog::Debug("{}", mPrevWindow.size());
    // The list is emptied before the loop. The earlier windows are shown before `Close`, so they
    // are candidates when it looks for the next active window.
    for (const Ref<IWindow>& previous : std::exchange(mPrevWindow, {})) {
        if (!previous) continue;
        GameLog::Debug(previous->PrefabName());
        previous->Show();
    }
    Close();
}

void WindowBase::FadeShow() {
    const Ref<Group> group = CanvasGroup();
    // A window at full alpha starts from 0, while one caught halfway, at 0.4 say, goes on from
    // there.
    if (group->alpha() >= 1) group->set_alpha(0);
    tween::fade(group, 1, UIConst::UI_Fade_Time);
}

void WindowBase::FadeClose(bool needClose, Owner owner, std::function<void()> fadeOverFunc) {
    tween::fade(CanvasGroup(), 0, UIConst::UI_Fade_Time).then(this, [this, needClose, owner, fadeOverFunc] {
        // A refused close does not stop the callback. The owner is checked after closing, which
        // may have ended it.
        if (needClose) Close();
        if (fadeOverFunc && owner.alive()) fadeOverFunc();
    });
}

void WindowBase::PlayCustomAnim(std::string_view animName) {
    const Ref<Animator> animator = mWndObject->require<Animator>();
    if (animName.empty()) return animator->restart();
    animator->play(animName);
}

int WindowBase::IsFirstShow() const {
    return FirstShow(*this).Get();
}

void WindowBase::SetIsFirstShow(int value) {
    FirstShow(*this).Set(value);
}

Ref<Object> WindowBase::Control(std::string_view name, Search search) const {
    if (!mWndObject) log::error("mWndObject==null");
    return Control(name, mWndObject, search);
}

Ref<Object> WindowBase::Control(std::string_view name, const Ref<Object>& parent, Search search) const {
    return mWndObject ? FindControl(parent, name, search) : nullptr;
}

void WindowBase::ClearItemList() {
    while (!itemList.empty()) {
        // Taken off the list before it closes, so an `OnClose` that changes the list does not
        // disturb the loop.
        const std::shared_ptr<UIItem> last = std::move(itemList.back());
        itemList.pop_back();
        last->Close();
    }
}

void WindowBase::OnClickedTimeOutQuit() {
    request_quit();
}

void UIGlobalFunc::OpenTimed(const WindowPtr& window, const std::function<void()>& onOpen) {
    const std::string name = window->debug_name();
    const double began = real_time();
    GameLog::Debug("{}_startTime:{}", name, began);
    // `Show` leaves an open window at its place in the stack, where `Open` would raise it within
    // its canvas.
    if (window->WndObject()) {
        window->Show();
    } else {
        window->Open();
    }
    if (onOpen) onOpen();
    GameLog::Debug("{}_endTime:{}", name, real_time());
    GameLog::Debug("{}_delta:{}", name, real_time() - began);
}

}  // namespace game
