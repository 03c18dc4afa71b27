#pragma once

#include "engine/widgets.h"

namespace desktop {

// A phone's toast: a short text above everything, which takes no input and fades by itself.
class Toast : public engine::Component {
public:
    static constexpr float kShortSeconds = 2;
    static constexpr float kLongSeconds = 3.5f;

    // Replaces the toast that is showing.
    static void Show(const std::string& message, float seconds = kShortSeconds);
    // Empty when none is showing.
    static std::string ShownText();

    BIND_FIELDS(Component, box, text, padding)

private:
    engine::Node* box = nullptr;
    engine::Text* text = nullptr;
    engine::Vec2 padding{0};
};

}  // namespace desktop
