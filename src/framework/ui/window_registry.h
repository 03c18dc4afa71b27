#pragma once

// The window classes by name, so that a lower layer can open a window that it cannot include.

#include <string>
#include <vector>

#include "framework/ui/window_base.h"

namespace framework {

using WindowFactory = std::shared_ptr<WindowBase> (*)();

void RegisterWindow(const std::string& className, WindowFactory make);
WindowFactory FindWindowFactory(const std::string& className);  // null when it is not registered
std::vector<std::string> RegisteredWindows();

template <class T>
std::shared_ptr<WindowBase> MakeWindow() {
    return std::make_shared<T>();
}

// Registers the windows and their controllers.
template <class... T>
void RegisterWindows() {
    (RegisterWindow(engine::ClassName<T>(), &MakeWindow<T>), ...);
    engine::RegisterComponents<typename T::Controller...>();
}

}  // namespace framework
