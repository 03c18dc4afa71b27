/*
 * Opens, lists and closes windows by class name. Open gives back a listed live window, or makes
 * one from its factory, loads it, lists it and tells the open listeners. Close marks the window
 * closed and runs its OnClose, which comes back through RemoveUI to unlist and dispose of it; then
 * the next queued window opens and the close listeners run. Listeners and window hooks run
 * guarded, so a failure in one does not stop the rest.
 */
#include "framework/ui/game_ui_manager.h"

#include <algorithm>
#include <ranges>

namespace framework {

namespace {

using Windows = std::vector<std::shared_ptr<WindowBase>>;

WindowBase* Named(const Windows& windows, const std::string& className) {
    for (const auto& window : windows) {
        if (window->IsAlive() && window->className() == className) return window.get();
    }
    return nullptr;
}

template <class Listener>
void AddOnce(std::vector<Listener>& listeners, const Listener& listener) {
    // Adding is also when listeners whose owner is gone are cleared out.
    std::erase_if(listeners, [](const Listener& old) { return !old.IsAlive(); });
    if (!std::ranges::count(listeners, listener)) listeners.push_back(listener);
}

// Takes the list by value: a listener may change it.
template <class Listener, class... Args>
void RunNewestFirst(std::vector<Listener> listeners, Args&... args) {
    for (const Listener& listener : listeners | std::views::reverse)
        engine::RunGuarded([&] { listener(args...); });
}

// A window whose own closing fails must still go: its mask would lock the game.
void RunOnClose(WindowBase& window) {
    // The fallback names the base class to bypass the failing override. It may run after the base
    // version already did: CloseAction is empty by then, and disposed_ stops a second Dispose.
    if (!engine::RunGuarded([&] { window.OnClose(); }))
        engine::RunGuarded([&] { window.WindowBase::OnClose(); });
}

}  // namespace

void AutoOpenWindow::Add(std::string className, OpenParam param) {
    className_ = std::move(className);
    UiOpenWindowParameterBase = std::move(param);
}

void AutoOpenWindow::OpenWindow() const {
    if (!className_.empty()) UI().OpenUI(className_, UiOpenWindowParameterBase);
}

void GameUIManager::Init() {
    uiRoot = &engine::Instantiate("Prefabs/UIRoot", &node());
    poolRoot = &engine::Node::Create("UIPoolRoot", &node());
    poolRoot->Add<engine::Canvas>().SetEnabled(false);
}

WindowBase* GameUIManager::OpenUI(const std::string& className, OpenParam param) {
    if (const WindowFactory make = FindWindowFactory(className))
        return Open(className, make, std::move(param));
    engine::LogError("No window is registered as " + className);
    return nullptr;
}

WindowBase* GameUIManager::Open(const std::string& className, WindowFactory make, OpenParam param) {
    ++mUIOpenOrder;
    // An open window is only made visible again; it keeps its order and its first param.
    if (WindowBase* open = GetUI(className)) {
        if (open->CtrlBase()) open->CtrlBase()->ctrlCanvas->SetEnabled(true);
        return open;
    }
    // A window that asks for itself while it loads must not load again, without end.
    if (WindowBase* loading = Named(loading_, className)) return loading;

    const std::shared_ptr<WindowBase> window = make();
    loading_.push_back(window);
    const bool loaded = engine::RunGuarded([&] { window->StartLoad(className, std::move(param)); });
    loading_.pop_back();
    // Destroying the panel ends the window through its controller's OnDestroy; without a panel,
    // End is called directly.
    if (!loaded) {
        // Half a window, with a mask and no working button, would lock the game.
        window->mPanelRoot ? window->mPanelRoot->Destroy() : window->End();
        return nullptr;
    }
    // A window may close itself while loading. It is then never listed, and the open listeners do
    // not hear of it.
    if (window->IsClosed()) return window.get();

    // Listed before the listeners run, so that GetUI finds it from inside them.
    mTypeScreens.push_back(window);
    window->SetOpenOrder(mUIOpenOrder);
    RunNewestFirst(openActions, *window);
    return window.get();
}

bool GameUIManager::CloseUI(const std::string& className) {
    WindowBase* window = GetUI(className);
    // A closing window stays listed until RemoveUI, so its own CloseAction can still find it here.
    if (!window || window->IsClosed()) return false;
    Close(*window);
    return true;
}

void GameUIManager::Close(WindowBase& window) {
    // Set before any callback runs, so a nested Close of the same window does nothing.
    if (std::exchange(window.closed_, true)) return;
    RunOnClose(window);
    ExecuteAutoOpenWindow();
    RunNewestFirst(closeActions);
    RunNewestFirst(closeActionList, window);
}

void GameUIManager::RemoveUI(WindowBase& window) {
    // The list may hold the last reference; without this copy the erase could free the window
    // before Dispose.
    const std::shared_ptr<WindowBase> kept = window.shared_from_this();
    std::erase(mTypeScreens, kept);
    if (!std::exchange(window.disposed_, true)) window.Dispose();
}

WindowBase* GameUIManager::GetUI(const std::string& className) const {
    return Named(mTypeScreens, className);
}

int GameUIManager::GetLayerThanTNum(const std::string& className) const {
    const WindowBase* window = GetUI(className);
    if (!window) return 0;
    // Counts strictly higher layers: with windows on 0, 15 and 40, the one on 15 gets 1. Windows
    // on the same layer do not count.
    return static_cast<int>(std::ranges::count_if(mTypeScreens, [&](const auto& other) {
        return other->IsAlive() && other->sortingLayer() > window->sortingLayer();
    }));
}

void GameUIManager::RefreshAllData() {
    // Walks a copy, since a refresh may open or close windows; one closed on the way is skipped.
    for (const auto& window : Windows(mTypeScreens)) {
        if (!window->IsClosed() && window->CtrlBase()) engine::RunGuarded([&] { window->RefreshData(); });
    }
}

void GameUIManager::CloseAllUI() {
    for (const auto& window : Windows(mTypeScreens)) {
        // Goes round Close on purpose of effect: the auto-open queue does not advance and the
        // close listeners are not told.
        if (!std::exchange(window->closed_, true)) RunOnClose(*window);
    }
}

void GameUIManager::AddOpenAction(const WindowListener& listener) {
    AddOnce(openActions, listener);
}

void GameUIManager::AddCloseListener(const WindowListener& listener) {
    AddOnce(closeActionList, listener);
}

void GameUIManager::AddCloseAction(const Handler<>& action) {
    AddOnce(closeActions, action);
}

void GameUIManager::AddAutoOpenWindow(const std::vector<std::shared_ptr<AutoOpenWindow>>& windows,
                                      bool isAutoExecute) {
    for (const auto& window : windows) {
        // Duplicates are told by pointer, so a request can be queued again once it has left the
        // queue.
        if (window && !std::ranges::count(autoWindowDic, window)) autoWindowDic.push_back(window);
    }
    if (isAutoExecute) ExecuteAutoOpenWindow();
}

// The entry leaves the queue first: its window may close another one, which advances the queue again.
void GameUIManager::ExecuteAutoOpenWindow() {
    if (autoWindowDic.empty()) return;
    const std::shared_ptr<AutoOpenWindow> first = std::move(autoWindowDic.front());
    autoWindowDic.pop_front();
    first->OpenWindow();
}

}  // namespace framework
