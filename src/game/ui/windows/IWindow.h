/// What the window manager knows of a window, and the flags that style one.
#pragma once

#include <memory>
#include <string>

#include "game/ui/windows/WindowRoot.h"

namespace game {

struct UIConst {
    static constexpr float UI_Fade_Time = 1;  ///< Seconds.
    static constexpr int MaxPopWndCount = 2;  ///< Pop-ups in one queue; the rest wait behind it.
};

/// A set of flags. Those without a comment are for windows to interpret.
struct WindowStyle {
    static constexpr int KeepOriginal = 1;
    static constexpr int ShowResources = 2;  ///< The common components are lifted above it while it is active.
    static constexpr int Background = 4;
    static constexpr int Return = 8;
    static constexpr int MainMenu = 16;
    static constexpr int CullingMask = 32;  ///< While it is open, only canvases on the layer "GUI" are drawn.
    static constexpr int HideResources = 64;
    static constexpr int InRootLayer = 128;  ///< It covers the whole screen, notch included.
    static constexpr int BackgroundBlur = 256;
    static constexpr int HideProfile = 512;
    static constexpr int IgnoreBlur = 1024;

    /// Whether any of those flags is set.
    bool Contains(int in_option) const { return option & in_option; }
    bool IsEmpty() const { return option == 0; }
    void Clear() { option = 0; }
    WindowStyle operator+(int flags) const { return {option | flags}; }
    /// Also clears the top four bits, which hold no flag.
    WindowStyle operator-(int flags) const { return {option & ~flags & 0x0FFFFFFF}; }

    int option = 0;
};

class IWindow : public Tracked {
public:
    /// Empty while it is not open.
    virtual const Ref<Object>& WndObject() const = 0;
    /// Its template, below "UI/Window/".
    virtual std::string PrefabName() const = 0;
    virtual bool Visible() const = 0;
    virtual WindowStyle WinStyle() const = 0;
    virtual Ref<Canvas> OwnCanvas() const = 0;

    virtual ECanvasLayer CanvasLayer() const { return ECanvasLayer::SubWindow; }
    virtual bool CanBeActiveWindow() const { return true; }
    virtual bool CloseByClickBackground() const { return false; }
    /// In a pop-up queue, lower values come first.
    virtual int PopWndPriority() const { return 100; }
    /// Whether the pop-ups behind it wait for the queue's next round.
    virtual bool IsCutOff() const { return false; }

    virtual void Open() = 0;
    virtual void Close() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    /// It has become the active window, or has stopped being that.
    virtual void Active() = 0;
    virtual void Deactive() = 0;

    /// Negative when this lies below `other` on the screen. A window without an object lies below all others.
    virtual int CompareTo(const IWindow* other) const = 0;
};

using WindowPtr = std::shared_ptr<IWindow>;

}  // namespace game
