#pragma once

// The bases of the game's own screens. They are scene objects that are shown and hidden in place, and have
// nothing in common with the reward layer's windows, which the framework builds from templates.

#include "game/data/game_config_data.h"

namespace game::ui {

enum class EWindowPriority {
    UiLayer0 = 0,
    UiLayer10 = 10,
    UiLayer20 = 15,
    UiLayer30 = 20,
    UiLayer40 = 40,
    UiLayer50 = 50,
    UiLayer60 = 60,
    UiLayer70 = 70,
    UiLayer80 = 80,
};

// All of the game's layers lie beneath the framework's, which start at 0.
constexpr int CanvasLayer(EWindowPriority priority) {
    return static_cast<int>(priority) - 100;
}

// The canvas's match value for a screen of this shape.
float MatchFor(Vec2 screenSize);

class UiBase : public Component, public engine::Screen {
public:
    // Runs once, in the game's first frame, whether or not the node is active.
    virtual void Init();
    virtual Tween Show() = 0;
    virtual Tween Hide() = 0;

    std::string ScreenName() const override { return engine::ClassName(typeid(*this)); }
    void Bind(Binder& bind) override;

protected:
    virtual void InitEvent() {}
    void OnFrame() override;
    // Scale `rect` from where it is, and run the four actions around that.
    Tween ShowOver(float seconds);
    Tween HideOver(float seconds, float endScale);

    Node* rect = nullptr;
    Action OnShow, ShowCallBack, OnHide, HideCallBack;
    Canvas* canvas = nullptr;
    EWindowPriority sortingLayer = EWindowPriority::UiLayer0;

private:
    Tween transition_;
};

// The band under the top edge, and the area beneath it. Either may be absent.
struct PosFix {
    Node* top = nullptr;
    Node* center = nullptr;
};

// A full screen.
class PanelBase : public UiBase {
public:
    void Init() override;
    Tween Show() override { return ShowOver(showAnimTime); }
    Tween Hide() override { return HideOver(hideAnimTime, 1); }
    // Asked of the current panel before a switch; false calls the switch off.
    virtual bool PrepareToLeave(PanelStatus /*next*/) { return true; }

    void Bind(Binder& bind) override;

    PanelStatus panelType = PanelStatus::None;

protected:
    PosFix fix;
    float showAnimTime = 0, hideAnimTime = 0;

private:
    void CommonFix();
};

// Shown over the current panel.
class WindowBase : public UiBase {
public:
    void Init() override;
    Tween Show() override;
    Tween Hide() override;

    void Bind(Binder& bind) override;

    WindowType windowType = WindowType::None;

protected:
    Node* mask = nullptr;
    bool showMask = true;
    float showAnimTime = 0.3f, hideAnimTime = 0.3f;
};

}  // namespace game::ui
