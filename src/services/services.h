#pragma once

namespace services {

// Fills the framework's platform hooks, adds the load-time hooks of the analytics and the error reporter, and
// lets templates use WeChatComponent. The platform's plug-ins must be registered first.
void Install();

}  // namespace services
