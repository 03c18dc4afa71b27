/*
 * Edits a line of text at its end and shows it through child nodes. Insert and EraseLast decode
 * the text to code points and hand the result to SetText, which shows it and tells the listeners.
 * Compose changes just what is shown, not text_. Which field has the focus is kept by Input, and
 * OnLayout asks it each time to place the caret.
 */
#include "engine/ui/input_field.h"

#include "engine/runtime.h"
#include "engine/templates/binder.h"
#include "engine/ui/text.h"

namespace engine {

constexpr double kCaretBlinkSeconds = 1;

void InputField::SetText(std::string text) {
    // Equal text stops here, so a listener that writes the same text back causes no loop.
    if (text == text_) return;
    text_ = std::move(text);
    Show();
    for (const auto& listener : std::vector(listeners_)) listener(text_);
}

void InputField::Insert(const std::string& typed) {
    const std::u32string permitted = DecodeUtf8(allowed);
    std::u32string text = DecodeUtf8(text_);
    for (char32_t code : DecodeUtf8(typed)) {
        // Counts code points, not bytes, so an accented letter stored as one code point uses one
        // place. With a limit of 3, typing "cd" after "ab" gives "abc". Codes below the space,
        // such as line breaks, are dropped.
        const bool full = characterLimit > 0 && std::ssize(text) >= characterLimit;
        if (!full && code >= U' ' && (permitted.empty() || permitted.find(code) != permitted.npos))
            text += code;
    }
    // Finished text takes the place of the composition. SetText can't be relied on to clear it
    // from view, as it returns early when no typed character was accepted.
    Compose("");
    SetText(EncodeUtf8(text));
}

void InputField::Compose(const std::string& unfinished) {
    composition_ = unfinished;
    Show();
}

void InputField::EraseLast() {
    std::u32string text = DecodeUtf8(text_);
    // While a composition is open, the finished text before it is left alone.
    if (text.empty() || !composition_.empty()) return;
    text.pop_back();
    SetText(EncodeUtf8(text));
}

void InputField::Bind(Binder& bind) {
    ENGINE_EACH_FIELD(bind, characterLimit, allowed)
    bind("value", value_);
    bind("placeholder", placeholder_);
    bind("caret", caret_);
    node().touchable = true;
}

void InputField::OnPress(const PointerEvent&) {
    Rt().input().Focus(this);
}

void InputField::OnLayout() {
    const bool focused = Rt().input().focusedField() == this;
    // Visible for the first half of each blink period. Unscaled time keeps it blinking when game
    // time is slowed.
    caret_->SetActive(focused &&
                      std::fmod(Rt().clock().unscaledTime(), kCaretBlinkSeconds) < kCaretBlinkSeconds / 2);
    if (focused) caret_->anchoredPosition.x = value_->preferredSize().x;
}

void InputField::OnDisable() {
    if (Rt().input().focusedField() == this) Rt().input().Focus(nullptr);
}

// A text too long for the field loses its beginning, so that the end being typed stays in sight.
void InputField::Show() {
    std::u32string shown = DecodeUtf8(text_ + composition_);
    placeholder_->SetActive(shown.empty());
    value_->SetPlainText(EncodeUtf8(shown));
    // Drops one code point at a time from the shown copy; text_ stays whole. The last one remains
    // even if it is too wide, which also ends the loop in a field of no width.
    while (shown.size() > 1 && value_->preferredSize().x > value_->node().size().x) {
        value_->SetPlainText(EncodeUtf8(shown.erase(0, 1)));
    }
}

}  // namespace engine
