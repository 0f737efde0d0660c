/*
 * Keeps the open windows in one list, at most one per class, and sorts it only when the active
 * window is asked for while the order is marked dirty. The active window is the topmost one that
 * is visible and may lead. Beside this stand queues of pop-up windows, one per list type: a window
 * is queued by priority, opened from the front by `GetPopWnd`, and set aside in a second list when
 * it lies behind a cut-off or beyond the limit.
 */
#include "game/ui/windows/WindowManager.h"

#include <algorithm>

namespace game {
namespace {

std::type_index ClassOf(const WindowPtr& window) {
    const IWindow& target = *window;
    return typeid(target);
}

/// Moves the end of one list, from `first` on, to the end of another.
void MoveTail(std::vector<WindowPtr>& from, std::vector<WindowPtr>::iterator first, std::vector<WindowPtr>& to) {
    to.insert(to.end(), first, from.end());
    from.erase(first, from.end());
}

}  // namespace

WindowPtr WindowManager::ActiveWindow() {
    if (IsSortingOrderDirty) Sort();
    // The list runs from lowest to highest, so the search starts at the back.
    const auto top = std::find_if(AllOpenWindow.rbegin(), AllOpenWindow.rend(),
                                  [](const WindowPtr& w) { return w->Visible() && w->CanBeActiveWindow(); });
    return top == AllOpenWindow.rend() ? nullptr : *top;
}

WindowPtr WindowManager::Find(std::type_index type) {
    const auto found = std::ranges::find(AllOpenWindow, type, ClassOf);
    return found == AllOpenWindow.end() ? nullptr : *found;
}

void WindowManager::Add(const WindowPtr& w) {
    if (!w) return;
    WindowPtr added = w;  // `w` may be an entry of the list.
    // Also marks the order dirty, which the new entry needs.
    Remove(ClassOf(added));
    AllOpenWindow.push_back(std::move(added));
}

void WindowManager::Remove(const WindowPtr& w) {
    if (!w) return;
    // The copy keeps the value intact while elements shift, as `w` may refer to an entry of this
    // list.
    std::erase(AllOpenWindow, WindowPtr(w));
    SetSortingOrderDirty();
}

void WindowManager::Remove(std::type_index windowType) {
    std::erase_if(AllOpenWindow, [windowType](const WindowPtr& w) { return ClassOf(w) == windowType; });
    SetSortingOrderDirty();
}

void WindowManager::Sort() {
    std::ranges::stable_sort(AllOpenWindow,
                             [](const WindowPtr& a, const WindowPtr& b) { return a->CompareTo(b.get()) < 0; });
    IsSortingOrderDirty = false;
}

void WindowManager::Close(std::type_index WindowType) {
    if (const WindowPtr window = Find(WindowType)) window->Close();
}

void WindowManager::CloseAll() {
    CloseAllBut({});
}

void WindowManager::CloseAll(std::type_index ExceptType) {
    CloseAllBut({ExceptType});
}

void WindowManager::CloseAll(const std::vector<WindowPtr>& noCloseWnds) {
    std::vector<std::type_index> spared;
    for (const WindowPtr& window : noCloseWnds) {
        if (window) spared.push_back(ClassOf(window));
    }
    CloseAllBut(spared);
}

void WindowManager::CloseAllBut(const std::vector<std::type_index>& spared) {
    // Walks a copy, because `Close` removes entries from the list itself.
    for (const WindowPtr& window : std::vector(AllOpenWindow)) {
        const bool still_open = std::ranges::count(AllOpenWindow, window) > 0;  // One may close another.
        if (still_open && std::ranges::count(spared, ClassOf(window)) == 0) window->Close();
    }
}

bool WindowManager::PopWindosContains(const IWindow& window, PopListType popListType) {
    return std::ranges::count(PopWindows[popListType], window.PrefabName(), &IWindow::PrefabName) > 0;
}

bool WindowManager::SortPriority(const WindowPtr& a, const WindowPtr& b) {
    return a->PopWndPriority() < b->PopWndPriority();
}

void WindowManager::AddPopWnd(const WindowPtr& window, PopListType popListType, Owner owner,
                              std::function<void()> openEvent) {
    // A window whose template name is already in this queue is dropped, along with its
    // `openEvent`.
    if (!PopWindosContains(*window, popListType)) {
        PopWindows[popListType].push_back(window);
        popWindEvent.insert_or_assign(window, OpenEvent{std::move(owner), std::move(openEvent)});
        // Stable, so equal priorities keep their order in the queue: 5, 1, 5 becomes 1, 5, 5 with
        // the two fives as they came.
        std::ranges::stable_sort(PopWindows[popListType], SortPriority);
    }
    ProcessPopWnd(popListType);
}

void WindowManager::ProcessPopWnd(PopListType popListType) {
    std::vector<WindowPtr>& queue = PopWindows[popListType];
    std::vector<WindowPtr>& waiting = ReadyPopWindows[popListType];
    const auto cut_off = std::ranges::find_if(queue, &IWindow::IsCutOff);
    // The cut-off window itself stays: of A, B, C, D with B cutting off, A and B remain while C
    // and D wait.
    if (cut_off != queue.end()) MoveTail(queue, cut_off + 1, waiting);
    if (std::ssize(queue) > UIConst::MaxPopWndCount) MoveTail(queue, queue.begin() + UIConst::MaxPopWndCount, waiting);
}

WindowPtr WindowManager::GetPopWnd(PopListType popListType) {
    std::vector<WindowPtr>& queue = PopWindows[popListType];
    if (queue.empty()) return nullptr;
    const WindowPtr window = queue.front();
    // Taken off before it opens, so code run by `Open` no longer finds it in the queue.
    queue.erase(queue.begin());
    window->Open();
    // Extracted, so the event runs at most once; it is dropped if its owner is gone.
    if (const auto event = popWindEvent.extract(window)) {
        if (event.mapped().call && event.mapped().owner.alive()) event.mapped().call();
    }
    return window;
}

void WindowManager::ReadyPopWndToNormal(PopListType popListType) {
    std::vector<WindowPtr>& waiting = ReadyPopWindows[popListType];
    MoveTail(waiting, waiting.begin(), PopWindows[popListType]);
    // Applies the limits again, so whatever does not fit goes back to waiting.
    ProcessPopWnd(popListType);
}

}  // namespace game
