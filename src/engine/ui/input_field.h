#pragma once

#include "engine/ui/input.h"

namespace engine {

class Text;

// One line of text entry, edited at its end. Its children "value", "placeholder" and "caret" show it.
class InputField : public PointerHandler {
public:
    int characterLimit = 0;  // 0: none
    std::string allowed;     // the only characters taken; empty: all

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    void OnChanged(std::function<void(const std::string&)> listener) {
        listeners_.push_back(std::move(listener));
    }

    void Insert(const std::string& typed);
    void Compose(const std::string& unfinished);
    void EraseLast();

    void Bind(Binder& bind) override;
    void OnPress(const PointerEvent&) override;

protected:
    void OnLayout() override;
    void OnDisable() override;

private:
    void Show();

    std::string text_, composition_;
    std::vector<std::function<void(const std::string&)>> listeners_;
    Text* value_ = nullptr;
    Node *placeholder_ = nullptr, *caret_ = nullptr;
};

}  // namespace engine
