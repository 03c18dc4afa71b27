#pragma once

// The game's counters and flags. Each one is written through to the preference store when it changes; there
// are no change events, so whoever changes a counter also asks ViewManager to show it.

#include "framework/singletons/singletons.h"
#include "framework/util/local_time.h"
#include "game/data/game_config_data.h"

namespace game {

using framework::DateOf, framework::FormatTime, framework::LocalNow, framework::LocalTime,
    framework::ParseTime, framework::TimeOfDay;

// The steps of the novice guide that are stored.
inline constexpr int kLastGuideStep = 2;
inline constexpr int kGuideFinished = 3;

struct GameData {
    bool IsNewPlayer = true;
    bool IsNewGamePlay = true;  // the next game starts empty
    int NoviceGuide = 0;
    int DailyReward = 0;  // days claimed in the current streak
    int MergeHighest = 1;
    int BlueGold = 0;
    int Score = 0;
    int Crown = 0;  // the best final score
    int Gold = 500;
};

// One row of the next-block table, as the scene writes it.
struct NextBlockRow : Component {
    std::vector<int> levels;
    std::vector<float> weights;

    void Bind(Binder& bind) override;
};

class GameDataManager : public framework::SimplenessMonoSingle<GameDataManager> {
public:
    void Init();

    bool IsNewPlayer() const { return _data.IsNewPlayer; }
    bool IsNewGamePlay() const { return _data.IsNewGamePlay; }
    int NoviceGuide() const { return _data.NoviceGuide; }
    int DailyReward() const { return _data.DailyReward; }
    int MergeHighest() const { return _data.MergeHighest; }
    int BlueGold() const { return _data.BlueGold; }
    int Score() const { return _data.Score; }
    int Crown() const { return _data.Crown; }
    int Gold() const { return _data.Gold; }

    void SetIsNewPlayer(bool value);
    void SetIsNewGamePlay(bool value);
    void SetNoviceGuide(int value);
    void SetDailyReward(int value);
    void SetMergeHighestIndex(int id);  // only ever raises it
    void SetBlueGold(int value);
    void SetScore(int value);
    void SetCrown(int value);
    void SetGold(int value);
    // Ends a game: its score counts towards the crown, and the next game starts at 0.
    void BankScore();

    GameConfigData& Config() { return gameConfig; }
    GamePlayConfig& playConfig() { return gameConfig.gamePlayConfig; }
    ViewConfig& viewConfig() { return gameConfig.viewConfig; }
    float TopOffset() const { return gameConfig.viewConfig.topOffset; }
    float BottomOffset() const { return gameConfig.viewConfig.bottomOffset; }

    // Fits the top and bottom bands to the screen. Only the first call does anything.
    void InitRealSize(float matchWidthOrHeight);
    void InitRealSize(Vec2 realSize);

    static void SaveTime(const char* key, LocalTime dt);
    // 2000-01-01 00:00:00 when there is none, or it is unreadable.
    static LocalTime GetTime(const char* key);

    void Bind(Binder& bind) override;

private:
    GameData _data;
    GameConfigData gameConfig;
    bool _isInit = false;
    std::vector<NextBlockRow*> nextBlockRows_;
};

}  // namespace game
