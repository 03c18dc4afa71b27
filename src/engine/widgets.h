#pragma once

// What a screen or a window needs of the engine.

#include "engine/anim/tween.h"
#include "engine/runtime.h"
#include "engine/templates/binder.h"
#include "engine/templates/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// The engine's everyday names. A layer brings them into its own namespace with a using-directive.
namespace engine::widgets {

using engine::Action, engine::Color, engine::PerRun, engine::Rt, engine::Vec2, engine::Weak,
    engine::WhileAlive;
using engine::Binder, engine::Button, engine::Canvas, engine::Component, engine::Image, engine::Node;
using engine::Ease, engine::LoopType, engine::Routine, engine::RoutineHandle, engine::Seconds, engine::Tween;
using engine::Sprite, engine::Text, engine::Toggle;
namespace tween = engine::tween;

}  // namespace engine::widgets
