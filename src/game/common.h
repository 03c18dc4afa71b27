#pragma once

#include "engine/widgets.h"

namespace game {

using namespace engine::widgets;

}  // namespace game
