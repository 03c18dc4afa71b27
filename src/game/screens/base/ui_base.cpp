/*
 * Gives panels and windows their common life: Bind finds the canvas, Init sets its layer and
 * match, and ShowOver and HideOver scale the screen while switching its order and input. Both
 * directions share transition_, so starting one ends the other. A hidden screen stays active until
 * its scaling is done.
 */
#include "game/screens/base/ui_base.h"

#include "game/data/game_data_manager.h"

namespace game::ui {
namespace {

constexpr int kShownOrder = 1000;
constexpr float kTabletAspect = 1.35f;

}  // namespace

float MatchFor(Vec2 screenSize) {
    // A 1080 by 1920 screen has a ratio of 1.78 and gets 0.5; 1536 by 2048 has 1.33 and gets 1.
    return screenSize.y / screenSize.x <= kTabletAspect ? 1 : 0.5f;
}

void UiBase::Bind(Binder& bind) {
    // The screen's own node is scaled unless the template names another.
    rect = &node();
    bind.Optional("rect", rect);
    bind("sortingLayer", sortingLayer);
    canvas = node().Get<Canvas>();
    if (!canvas) bind.Fail("a screen needs a Canvas");
}

void UiBase::Init() {
    canvas->sortingLayer = CanvasLayer(sortingLayer);
    canvas->match = MatchFor(Rt().screenSize());
    // Needs the match that was set just above.
    GameDataManager::Instance()->InitRealSize(*canvas->match);
    InitEvent();
}

// The window may have been resized.
void UiBase::OnFrame() {
    canvas->match = MatchFor(Rt().screenSize());
}

Tween UiBase::ShowOver(float seconds) {
    // An unfinished hide would deactivate the node again.
    transition_.Kill();
    node().SetActive(true);
    canvas->sortingOrder = kShownOrder;
    canvas->takesInput = true;
    // Scaling starts from the present size: a panel resting at 1 does not visibly change, a window
    // grows from 0.
    const Tween shown = transition_ = tween::Scale(*rect, 1, seconds).SetEase(Ease::OutQuart);
    // OnShow runs at the start, ShowCallBack only once the scaling has finished.
    if (OnShow) OnShow();
    return ShowCallBack ? shown.OnComplete(ShowCallBack) : shown;
}

Tween UiBase::HideOver(float seconds, float endScale) {
    transition_.Kill();
    const Tween hidden = transition_ = tween::Scale(*rect, endScale, seconds).SetEase(Ease::OutQuart);
    if (OnHide) OnHide();
    canvas->sortingOrder = 0;
    // Input ends at once, while the screen is still shrinking.
    canvas->takesInput = false;
    return hidden.OnComplete([this] {
        // The callback still finds the node active. It must not show this same screen again, as
        // the next line would switch it off.
        if (HideCallBack) HideCallBack();
        node().SetActive(false);
    });
}

void PanelBase::Bind(Binder& bind) {
    UiBase::Bind(bind);
    bind.Choice("panelType", panelType,
                {{"Login", PanelStatus::Login},
                 {"Start", PanelStatus::Start},
                 {"Game", PanelStatus::Game},
                 {"Setting", PanelStatus::Setting},
                 {"Rank", PanelStatus::Rank},
                 {"GameOver", PanelStatus::GameOver}});
    bind.Optional("fixTop", fix.top);
    bind.Optional("fixCenter", fix.center);
    ENGINE_EACH_FIELD(bind, showAnimTime, hideAnimTime)
}

void PanelBase::Init() {
    UiBase::Init();
    CommonFix();
}

void PanelBase::CommonFix() {
    const GameDataManager& data = *GameDataManager::Instance();
    if (fix.top) fix.top->SetOffsetMin({0, -data.TopOffset()});
    if (!fix.center) return;
    fix.center->SetOffsetMax({0, -data.TopOffset()});
    // A centre with a lower offset of 1 or less keeps it; one that leaves more room, say 120, gets
    // BottomOffset instead.
    if (fix.center->offsetMin().y > 1) fix.center->SetOffsetMin({0, data.BottomOffset()});
}

void WindowBase::Bind(Binder& bind) {
    UiBase::Bind(bind);
    bind.Choice("windowType", windowType,
                {{"DailyReward", WindowType::DailyReward},
                 {"Revive", WindowType::Revive},
                 {"NoviceGuide", WindowType::NoviceGuide}});
    bind.Optional("mask", mask);
    ENGINE_EACH_FIELD(bind, showMask, showAnimTime, hideAnimTime)
}

void WindowBase::Init() {
    UiBase::Init();
    if (mask) mask->SetActive(showMask);
}

Tween WindowBase::Show() {
    // A show that cuts into a hide would otherwise start from a half-shrunk window.
    rect->scale = Vec2(0);
    return ShowOver(showAnimTime);
}

Tween WindowBase::Hide() {
    // Likewise, a hide during a show begins at full size.
    rect->scale = Vec2(1);
    return HideOver(hideAnimTime, 0);
}

}  // namespace game::ui
