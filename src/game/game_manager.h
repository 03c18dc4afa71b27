#pragma once

// The game's top object. It starts the counters and the configuration loader when the scene is created, wires
// the screens in its first frame, and offers the flow operations that the buttons call.

#include <vector>

#include "framework/singletons/singletons.h"
#include "game/data/game_config_data.h"

namespace game {

class CubeItem;
class GameDataManager;
class GamePanel;
class RedAutoWindowCtl;
class ViewManager;
struct GameLoadData;

// What the top object asks of the play screen, once that has bound them.
struct GamePlayListener {
    std::function<void(const GameLoadData&)> OnGameLoad;
    std::function<void(int routeId)> OnCubeShoot;
};

class GameManager : public framework::SimplenessMonoSingle<GameManager> {
public:
    static constexpr int kFramesPerSecond = 60;

    // Screens.
    void Login(bool isLogin);  // false: no log-in buttons, straight to the loading bar
    void ToLoading();
    void ToStarPanel();
    void GamePlay();
    void Continue() { GamePlay(); }
    void ToHome() { ToStarPanel(); }
    void Restart();
    void GameOver();
    void Revive();

    // The reward layer.
    void RedInit(bool isShowShow) const;
    void RedStart() const;
    void RedGame() const;
    static void RedGamePass();

    // The board.
    void ClearAll();
    void LoadGame(const GameLoadData& data);
    void CubeShoot(int routeId);
    void SimulateShoot(int routeId, bool isAnim, int type);
    // Turning on gives the undo button back only if it was on before the prop mode.
    void SetClickStatus(bool isOn);

    // Props.
    void PopOne() { EnterPickProp(PropType::PopOne); }
    void Change() { EnterPickProp(PropType::Change); }
    void Back();
    void GainItem(CubeItem& item);
    // Leaves a pick prop without a charge; nothing when none is active.
    void CancelProp();
    void CloseProp();

    void Bind(Binder& bind) override;

    ViewManager* view = nullptr;
    GameDataManager* gameConfig = nullptr;
    GamePanel* game = nullptr;
    RedAutoWindowCtl* redWindow = nullptr;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    bool IsPicking() const;
    void EnterPickProp(PropType type);
    void ChargeProp();

    GamePlayListener _gamePlayListener;
    std::vector<CubeItem*> _propGainItems;
    bool couldUndo_ = false;  // before the prop mode
};

}  // namespace game
