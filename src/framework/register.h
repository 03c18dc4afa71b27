#pragma once

namespace framework {

// Makes the framework's components and windows known to templates and to the window registry.
void RegisterFramework();

}  // namespace framework
