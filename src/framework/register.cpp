#include "framework/register.h"

#include "framework/ui/example_window.h"
#include "framework/ui/window_registry.h"

namespace framework {

void RegisterFramework() {
    RegisterWindows<ExampleWindow>();
    engine::RegisterComponents<UIFrameworkDemoStart>();
}

}  // namespace framework
