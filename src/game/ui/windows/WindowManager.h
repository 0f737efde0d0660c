/// The stack of open windows, and the queues of pop-ups that wait for their turn.
#pragma once

#include <functional>
#include <map>
#include <typeindex>
#include <vector>

#include "game/ui/windows/IWindow.h"

namespace game {

enum class PopListType { songlistWnd, settlementWnd };

class WindowManager {
public:
    static const std::vector<WindowPtr>& AllWindows() { return AllOpenWindow; }
    /// The topmost window that is visible and may be active; null when there is none.
    static WindowPtr ActiveWindow();
    template <class T>
    static std::shared_ptr<T> GetWindow() {
        return std::static_pointer_cast<T>(Find(typeid(T)));
    }

    /// Lists a window in place of any other of its class.
    static void Add(const WindowPtr& w);
    static void Remove(const WindowPtr& w);
    static void Remove(std::type_index windowType);
    /// From the bottom to the top.
    static void Sort();
    static void SetSortingOrderDirty() { IsSortingOrderDirty = true; }

    // A window that cancels its close stays open and listed.
    static void Close(std::type_index WindowType);
    static void CloseAll();
    static void CloseAll(std::type_index ExceptType);
    /// Spares the windows of those windows' classes.
    static void CloseAll(const std::vector<WindowPtr>& noCloseWnds);
    /// Spares the window of that class, and activates it.
    template <class T>
    static void CloseAll() {
        CloseAll(typeid(T));
        if (const WindowPtr kept = Find(typeid(T))) kept->Active();
    }

    /// Queues a pop-up, unless its template is in that queue already. `openEvent` runs once it has opened.
    static void AddPopWnd(const WindowPtr& window, PopListType popListType, Owner owner = no_owner,
                          std::function<void()> openEvent = {});
    /// Opens the next pop-up of a queue; null when it is empty.
    static WindowPtr GetPopWnd(PopListType popListType);
    /// Begins a queue's next round, with the pop-ups that waited behind it.
    static void ReadyPopWndToNormal(PopListType popListType);
    static bool PopWindosContains(const IWindow& window, PopListType popListType);

private:
    struct OpenEvent {
        Owner owner;
        std::function<void()> call;
    };

    static WindowPtr Find(std::type_index type);
    static void CloseAllBut(const std::vector<std::type_index>& spared);
    /// Cuts a queue at its cap or after its first cut-off window, and has the rest wait.
    static void ProcessPopWnd(PopListType popListType);
    static bool SortPriority(const WindowPtr& a, const WindowPtr& b);

    static inline std::vector<WindowPtr> AllOpenWindow;
    static inline bool IsSortingOrderDirty = false;
    static inline std::map<PopListType, std::vector<WindowPtr>> PopWindows;
    static inline std::map<PopListType, std::vector<WindowPtr>> ReadyPopWindows;  ///< Those that wait.
    static inline std::map<WindowPtr, OpenEvent> popWindEvent;
};

}  // namespace game
