#pragma once

#include "engine/io/native.h"

namespace desktop {

// The activity and its system services, toasts, web pages, locale and manifest meta-data.
void RegisterSystemPlugins(engine::Native& native);

}  // namespace desktop
