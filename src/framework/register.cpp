/*
 * Registers the example window and five components, naming the two concrete grids because
 * ScrollGridBase has a protected constructor and cannot be created itself.
 */
#include "framework/register.h"

#include "framework/scroll/layout_scroll.h"
#include "framework/scroll/scroll.h"
#include "framework/ui/example_window.h"
#include "framework/ui/window_registry.h"

namespace framework {

void RegisterFramework() {
    RegisterWindows<ExampleWindow>();
    engine::RegisterComponents<UIFrameworkDemoStart, Scroll, ScrollGridVertical, ScrollGridHorizontal,
                               LayoutScroll>();
}

}  // namespace framework
