#pragma once

#include "reward/core/prelude.h"

namespace reward {

// A part of the envelope panel that pops up and shrinks away. It starts hidden.
class Pane : public Component {
public:
    // What scales: the pane itself unless the template says otherwise.
    Node* animated = nullptr;
    void Bind(Binder& bind) override;

    // False from the start of the closing animation on, so a second press cannot close it twice.
    bool IsOpen() const { return open_; }
    void Show();
    void Hide(Action hidden = {});
    void HideAtOnce();

private:
    bool open_ = false;
    Tween animation_;
};

}  // namespace reward
