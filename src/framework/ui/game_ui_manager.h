#pragma once

// Opens and closes windows, at most one of each class. Every operation takes the class as a type, or by name
// for the layers that cannot include it.

#include <deque>

#include "framework/singletons/singletons.h"
#include "framework/ui/window_registry.h"

namespace framework {

// One request of the queue of windows that open one after another.
class AutoOpenWindow {
public:
    void Add(std::string className, OpenParam param = nullptr);
    template <class T>
    void Add(OpenParam param = nullptr) {
        Add(engine::ClassName<T>(), std::move(param));
    }
    void OpenWindow() const;

private:
    std::string className_;
    OpenParam UiOpenWindowParameterBase;
};

class GameUIManager : public MonoSingleton<GameUIManager> {
public:
    using WindowListener = Handler<WindowBase&>;

    // Returns the window, new or already open; null, after an error in the log, when it cannot be built.
    WindowBase* OpenUI(const std::string& className, OpenParam param = nullptr);
    bool CloseUI(const std::string& className);
    WindowBase* GetUI(const std::string& className) const;
    // How many other open windows have a higher priority; 0 when the window is not open.
    int GetLayerThanTNum(const std::string& className) const;

    template <class T>
    T* OpenUI(OpenParam param = nullptr) {
        return static_cast<T*>(Open(engine::ClassName<T>(), &MakeWindow<T>, std::move(param)));
    }
    template <class T>
    bool CloseUI() {
        return CloseUI(engine::ClassName<T>());
    }
    template <class T>
    T* GetUI() const {
        return static_cast<T*>(GetUI(engine::ClassName<T>()));
    }
    template <class T>
    int GetLayerThanTNum() const {
        return GetLayerThanTNum(engine::ClassName<T>());
    }

    void RefreshAllData();
    void CloseAllUI();

    // Listeners run newest first: AddOpenAction({*this, &Controller::OnWindowOpened}).
    void AddOpenAction(const WindowListener& listener);
    void RemoveOpenAction(const WindowListener& listener) { std::erase(openActions, listener); }
    void AddCloseListener(const WindowListener& listener);
    void RemoveCloseListener(const WindowListener& listener) { std::erase(closeActionList, listener); }
    void AddCloseAction(const Handler<>& action);
    void RemoveCloseAction(const Handler<>& action) { std::erase(closeActions, action); }

    void AddAutoOpenWindow(const std::vector<std::shared_ptr<AutoOpenWindow>>& windows, bool isAutoExecute);
    void ExecuteAutoOpenWindow();

    engine::Node& GetUIRootTransform() const { return node(); }
    engine::Node* uiRoot = nullptr;
    engine::Node* poolRoot = nullptr;

protected:
    void Init() override;

private:
    friend class WindowBase;

    WindowBase* Open(const std::string& className, WindowFactory make, OpenParam param);
    void RemoveUI(WindowBase& window);
    void Close(WindowBase& window);

    std::vector<std::shared_ptr<WindowBase>> mTypeScreens;
    std::vector<std::shared_ptr<WindowBase>> loading_;
    int mUIOpenOrder = 0;
    std::vector<WindowListener> openActions, closeActionList;
    std::vector<Handler<>> closeActions;
    std::deque<std::shared_ptr<AutoOpenWindow>> autoWindowDic;
};

// Short for GameUIManager::GetInstance().
inline GameUIManager& UI() {
    return GameUIManager::GetInstance();
}

}  // namespace framework
