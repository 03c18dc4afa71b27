/*
 * Switches the game between panels, changes and draws the counters, and runs the gift countdown.
 * Init fills the maps that ShowPanel and ShowWindow look up, so it must run before them. Counter
 * values live in GameDataManager and are drawn by the button panel; changing one and showing it
 * are separate steps, which AddScore and MoveGold join. _currPanel tells the overlay and the
 * countdown which screen is up.
 */
#include "game/screens/view_manager.h"

#include <algorithm>
#include <limits>

#include "engine/io/prefs.h"
#include "game/data/game_data_manager.h"
#include "game/data/prefs_key.h"
#include "game/game_manager.h"
#include "game/screens/background_panel.h"
#include "game/screens/base/count_down.h"
#include "game/screens/button_panel.h"

namespace game {

void ViewManager::Bind(Binder& bind) {
    ENGINE_EACH_FIELD(bind, panels, windows, background, button)
}

void ViewManager::Init() {
    _gameConfig = GameDataManager::Instance();
    for (ui::PanelBase* panel : panels) {
        // A panel of type None is initialised but can't be looked up; of two panels with the same
        // type, emplace keeps the first.
        if (panel->panelType != PanelStatus::None) _panels.emplace(panel->panelType, panel);
        panel->Init();
    }
    for (ui::WindowBase* window : windows) {
        if (window->windowType != WindowType::None) _windows.emplace(window->windowType, window);
        window->Init();
    }
    background->Init();
    button->Init();
}

void ViewManager::ShowPanel(PanelStatus status, Action callback) {
    // PrepareToLeave can veto the change, so it is asked before the background, the buttons or
    // _currPanel are altered.
    if (_currPanel && (_currPanel->panelType == status || !_currPanel->PrepareToLeave(status))) return;
    SetPanelStatus(status);
    // _currPanel changes before Show, so currentStatus() already names the new panel while it is
    // being shown.
    ui::PanelBase* previous = std::exchange(_currPanel, &GetPanel(status));
    const Tween shown = _currPanel->Show();
    if (previous) previous->Hide();
    if (callback) shown.OnComplete(std::move(callback));
    shown.OnComplete([this] { RefreshOverlay(); });
}

void ViewManager::RefreshOverlay() const {
    const GameManager& manager = *GameManager::Instance();
    switch (currentStatus()) {
        case PanelStatus::Start:
            return manager.RedStart();
        case PanelStatus::Game:
            return manager.RedGame();
        default:
            return manager.RedInit(false);
    }
}

void ViewManager::SetPanelStatus(PanelStatus status) {
    background->SetStatus(status);
    button->SetStatus(status);
}

void ViewManager::ShowWindow(WindowType type, Action callback) {
    const Tween shown = GetWindow(type).Show();
    if (callback) shown.OnComplete(std::move(callback));
}

void ViewManager::HideAll() {
    for (ui::PanelBase* panel : panels) panel->Hide();
}

void ViewManager::PropMask(PropType propType, bool isOn) {
    button->Mask(propType, isOn);
}

int ViewManager::GetNumericCount(NumericType type) const {
    switch (type) {
        case NumericType::BlueGold:
            return _gameConfig->BlueGold();
        case NumericType::Score:
            return _gameConfig->Score();
        case NumericType::Crown:
            return _gameConfig->Crown();
        case NumericType::Gold:
            return _gameConfig->Gold();
    }
    return -1;
}

void ViewManager::SetNumeric(NumericType type, int count) {
    switch (type) {
        case NumericType::BlueGold:
            return _gameConfig->SetBlueGold(count);
        case NumericType::Score:
            return _gameConfig->SetScore(count);
        case NumericType::Crown:
            return _gameConfig->SetCrown(count);
        case NumericType::Gold:
            return _gameConfig->SetGold(count);
    }
}

int ViewManager::AddNumeric(NumericType type, int count) {
    // The sum is taken in 64 bits so that it can't overflow: 2147483647 + 10 is clamped back to
    // 2147483647, and 5 - 8 to 0.
    const int64_t sum = int64_t{GetNumericCount(type)} + count;
    const int value = static_cast<int>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int>::max()));
    SetNumeric(type, value);
    return value;
}

int ViewManager::AddScore(int count) {
    return ShowNumeric(NumericType::Score, AddNumeric(NumericType::Score, count));
}

int ViewManager::ShowNumeric(NumericType type, int count) {
    // -1 is free as a marker because AddNumeric never yields a negative total.
    if (count == kCurrentCount) count = GetNumericCount(type);
    button->ShowCount(type, count);
    return count;
}

void ViewManager::RefreshCounters() {
    button->ShowAll();
}

int ViewManager::MoveGold(Vec2 startPos, int count, Action endAction) {
    const int gold = AddGold(count);
    // With no coins to fly, the counter is shown at once.
    if (count <= 0) return ShowNumeric(NumericType::Gold, gold);
    // The total is read on arrival, as a prop may have been bought during the flight.
    button->MoveGold(startPos, [this, endAction = std::move(endAction)] {
        if (endAction) endAction();
        ShowNumeric(NumericType::Gold);
    });
    return gold;
}

void ViewManager::TimeCountDown(bool isOn) {
    // The old routine must end first, or two would count down the same stored value.
    countDown_.Stop();
    if (isOn) countDown_ = StartRoutine(StartTime());
}

// Only time spent in the game counts, so what is stored is the time left.
Routine ViewManager::StartTime() {
    // Without a stored value it starts from 3600; a finished countdown is stored as 0.
    int secondsLeft = std::max(0, Rt().prefs().GetInt(PrefsKey::TimeCountDownKey, kGiftSeconds));
    button->GiftAnim(false);
    button->ShowCountDown(secondsLeft);
    SecondTicks ticks;
    // The body runs at least once, so a stored 0 still waits for one tick before GiftAnim is
    // turned on.
    do {
        co_await ticks.Next();
        secondsLeft = std::max(0, secondsLeft - 1);
        // Off the start screen only the stored value moves on; zero is drawn on any screen.
        if (currentStatus() == PanelStatus::Start || secondsLeft == 0) button->ShowCountDown(secondsLeft);
        Rt().prefs().SetInt(PrefsKey::TimeCountDownKey, secondsLeft);
    } while (secondsLeft > 0);
    button->GiftAnim(true);
}

}  // namespace game
