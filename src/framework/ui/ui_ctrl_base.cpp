/*
 * Reads a window's settings from its template, runs its per-frame actions and ties the window's
 * end to the panel's destruction.
 */
#include "framework/ui/ui_ctrl_base.h"

#include "framework/ui/window_base.h"

namespace framework {

std::string UICtrlBase::ScreenName() const {
    // Empty as soon as the window closes, even while the close animation still shows the panel.
    return window_ && !window_->IsClosed() ? window_->className() : "";
}

void UICtrlBase::Bind(engine::Binder& bind) {
    using enum EWindowPriority;
    bind.Choice("priority", WindowPriority,
                {{"UILayer0", UILayer0},
                 {"UILayer10", UILayer10},
                 {"UILayer20", UILayer20},
                 {"UILayer30", UILayer30},
                 {"UILayer40", UILayer40},
                 {"UILayer50", UILayer50},
                 {"UILayer60", UILayer60},
                 {"UILayer70", UILayer70},
                 {"UILayer80", UILayer80}});
    bind.Choice("open", WindowOpenAnim, {{"None", EWindowAnim::None}, {"Scale", EWindowAnim::Scale}});
    bind.Choice("close", WindowCloseAnim, {{"None", EWindowAnim::None}, {"Scale", EWindowAnim::Scale}});
    bind("openSeconds", OpenAnimTime);
    bind("closeSeconds", CloseAnimTime);
    // The attribute's presence switches the mask on and its value is the alpha, so an alpha of 0
    // still makes a mask.
    m_UseMask = bind.Has("mask");
    bind("mask", m_MaskAlpha);
}

void UICtrlBase::OnCreate() {
    ctrlCanvas = &node().GetOrAdd<engine::Canvas>();
    BindControls();
}

void UICtrlBase::OnFrame() {
    // Runs over a copy because an action may add another, and checks IsAlive because one may
    // destroy the panel.
    for (const engine::Action& action : std::vector(updateAction)) {
        if (IsAlive()) action();
    }
}

void UICtrlBase::OnDestroy() {
    UIFEventAutoRelease::OnDestroy();
    // Null when the panel was created without a window.
    if (window_) window_->End();
}

}  // namespace framework
