#pragma once

namespace services {

// Adds the load-time hooks of the analytics and the error reporter, and lets templates use WeChatComponent.
void Install();

}  // namespace services
