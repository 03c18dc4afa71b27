#pragma once

// The registry of the game's panels and windows. One panel is current; windows show over it. It also changes
// and shows the counters, and runs the gift countdown.

#include <map>

#include "framework/singletons/singletons.h"
#include "game/screens/base/ui_base.h"

namespace game {

class BackgroundPanel;
class ButtonPanel;
class GameDataManager;

class ViewManager : public framework::SimplenessMonoSingle<ViewManager> {
public:
    static constexpr int kGiftSeconds = 3600;
    static constexpr int kCurrentCount = -1;

    void Init();

    // Does nothing when that panel is current already. The callback runs when the panel has been shown.
    void ShowPanel(PanelStatus status, Action callback = {});
    // Shows the reward overlay on the start and play screens, and hides it on the others.
    void RefreshOverlay() const;
    void ShowWindow(WindowType type, Action callback = {});
    void HideAll();
    ui::PanelBase& GetPanel(PanelStatus status) const { return *_panels.at(status); }
    ui::WindowBase& GetWindow(WindowType type) const { return *_windows.at(type); }
    PanelStatus currentStatus() const { return _currPanel ? _currPanel->panelType : PanelStatus::None; }
    void PropMask(PropType propType, bool isOn);

    // A counter stays between 0 and the largest int. Of these, only AddScore also shows the new value.
    int GetNumericCount(NumericType type) const;
    void SetNumeric(NumericType type, int count);
    int AddNumeric(NumericType type, int count);
    int AddScore(int count);
    int AddGold(int count) { return AddNumeric(NumericType::Gold, count); }
    int ShowNumeric(NumericType type, int count = kCurrentCount);
    // Shows all counters as they are, with no change texts.
    void RefreshCounters();
    // Adds the gold at once, and shows it when the coins have flown in from a world position.
    int MoveGold(Vec2 startPos, int count, Action endAction = {});

    // Restarts the gift countdown from its stored value, or stops it.
    void TimeCountDown(bool isOn);

    void Bind(Binder& bind) override;

private:
    void SetPanelStatus(PanelStatus status);
    Routine StartTime();

    std::vector<ui::PanelBase*> panels;
    std::vector<ui::WindowBase*> windows;
    BackgroundPanel* background = nullptr;
    ButtonPanel* button = nullptr;
    std::map<PanelStatus, ui::PanelBase*> _panels;
    std::map<WindowType, ui::WindowBase*> _windows;
    GameDataManager* _gameConfig = nullptr;
    ui::PanelBase* _currPanel = nullptr;
    RoutineHandle countDown_;
};

}  // namespace game
