#pragma once

#include "engine/io/native.h"

namespace desktop {

// WeChat, Sign in with Apple and the captcha. Each answers in a later frame as the phone's settings say, and
// shows in a toast that it only pretended.
void RegisterLoginPlugins(engine::Native& native);

}  // namespace desktop
