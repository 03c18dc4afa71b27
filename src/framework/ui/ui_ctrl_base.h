#pragma once

#include "engine/widgets.h"
#include "framework/events/fevent.h"

namespace framework {

class WindowBase;

enum class EWindowPriority {
    UILayer0 = 0,
    UILayer10 = 10,
    UILayer20 = 15,
    UILayer30 = 20,
    UILayer40 = 40,
    UILayer50 = 50,
    UILayer60 = 60,
    UILayer70 = 70,
    UILayer80 = 80,
};

enum class EWindowAnim { None, Scale };

// The component on the root of a window's template: the window's widgets, layer and animations.
class UICtrlBase : public UIFEventAutoRelease, public engine::Screen {
public:
    engine::Canvas* ctrlCanvas = nullptr;
    EWindowPriority WindowPriority = EWindowPriority::UILayer0;
    EWindowAnim WindowOpenAnim = EWindowAnim::None;
    float OpenAnimTime = 0.25f;
    EWindowAnim WindowCloseAnim = EWindowAnim::None;
    float CloseAnimTime = 0.25f;
    bool m_UseMask = false;
    float m_MaskAlpha = 0.75f;

    // Runs the action once a frame for as long as the panel exists.
    void AddUpdateAction(engine::Action action) { updateAction.push_back(std::move(action)); }

    std::string ScreenName() const override;
    void Bind(engine::Binder& bind) override;

protected:
    virtual void BindControls() {}
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    friend class WindowBase;

    std::vector<engine::Action> updateAction;
    std::shared_ptr<WindowBase> window_;  // keeps the window through its close animation
};

}  // namespace framework
