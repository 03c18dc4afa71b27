#pragma once

// The engine's and the framework's everyday names, for all of the reward layer.

#include "engine/widgets.h"
#include "framework/events/fevent.h"
#include "framework/ui/game_ui_manager.h"
#include "framework/util/number_text.h"
#include "framework/util/text_format.h"

namespace reward {

using namespace engine::widgets;
using engine::LogError, engine::LogInfo, engine::LogWarning;
using framework::FEvent, framework::GameUIManager, framework::UI;
using framework::FixedNumber, framework::FormatText, framework::PlainNumber;
using framework::OpenParam, framework::UICtrlBase, framework::UIOpenWindowParameterBase;
using framework::Window, framework::WindowBase;

}  // namespace reward
