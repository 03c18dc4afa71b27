/*
 * Holds the counters and flags in memory and copies every change to the preference store. Bind
 * receives the settings of the scene, and Init turns its table rows into the form DrawLevel reads,
 * then loads the stored values. Init therefore needs the bound rows, and the getters give plain
 * defaults until it has run. The screen bands are fitted separately, once, by InitRealSize.
 */
#include "game/data/game_data_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/io/prefs.h"
#include "game/data/prefs_key.h"

namespace game {
namespace {

void Store(const char* key, int& field, int value) {
    Rt().prefs().SetInt(key, value);
    field = value;
}

}  // namespace

// Init walks both lists by the length of `levels`, so a shorter `weights` would be read past its
// end.
void NextBlockRow::Bind(Binder& bind) {
    ENGINE_EACH_FIELD(bind, levels, weights)
    if (levels.size() != weights.size()) bind.Fail("every level needs one weight");
}

void GameDataManager::Bind(Binder& bind) {
    bind("propPrice", playConfig().propPrice);
    bind("rewardGold", playConfig().rewardGold);
    bind("probabilities", nextBlockRows_);
}

void GameDataManager::Init() {
    playConfig().probabilities.clear();
    for (const NextBlockRow* row : nextBlockRows_) {
        Pros& pros = playConfig().probabilities.emplace_back();
        for (size_t i = 0; i < row->levels.size(); ++i)
            pros.list.push_back({row->levels[i], row->weights[i]});
    }

    // The reads below use the current field as fallback. Resetting first makes a missing key give
    // the default, such as 500 gold.
    _data = {};
    const auto read = [](const char* key, int& field) { field = Rt().prefs().GetInt(key, field); };
    _data.IsNewPlayer = ReadFlag(PrefsKey::NewPlayerKey);
    _data.IsNewGamePlay = ReadFlag(PrefsKey::NewGamePlayKey);
    read(PrefsKey::NoviceGuideKey, _data.NoviceGuide);
    read(PrefsKey::DailyRewardKey, _data.DailyReward);
    read(PrefsKey::MergeHighestKey, _data.MergeHighest);
    read(PrefsKey::BlueGoldCountKey, _data.BlueGold);
    read(PrefsKey::ScoreCountKey, _data.Score);
    read(PrefsKey::CrownCountKey, _data.Crown);
    read(PrefsKey::GoldCountKey, _data.Gold);
    // The full streak of 5 is a valid count; anything outside 0 to 5 starts again at 0.
    if (_data.DailyReward < 0 || _data.DailyReward > kStreakDays) _data.DailyReward = 0;
    if (_data.NoviceGuide < 0) _data.NoviceGuide = 0;

    // A score without a game: the player quit during the revive offer.
    if (IsNewGamePlay() && Score() != 0) BankScore();
}

void GameDataManager::SetIsNewPlayer(bool value) {
    WriteFlag(PrefsKey::NewPlayerKey, value);
    _data.IsNewPlayer = value;
}

void GameDataManager::SetIsNewGamePlay(bool value) {
    WriteFlag(PrefsKey::NewGamePlayKey, value);
    _data.IsNewGamePlay = value;
}

void GameDataManager::SetNoviceGuide(int value) {
    Store(PrefsKey::NoviceGuideKey, _data.NoviceGuide, value);
}

void GameDataManager::SetDailyReward(int value) {
    Store(PrefsKey::DailyRewardKey, _data.DailyReward, value);
}

void GameDataManager::SetMergeHighestIndex(int id) {
    if (id > MergeHighest()) Store(PrefsKey::MergeHighestKey, _data.MergeHighest, id);
}

void GameDataManager::SetBlueGold(int value) {
    Store(PrefsKey::BlueGoldCountKey, _data.BlueGold, value);
}

void GameDataManager::SetScore(int value) {
    Store(PrefsKey::ScoreCountKey, _data.Score, value);
}

void GameDataManager::SetCrown(int value) {
    Store(PrefsKey::CrownCountKey, _data.Crown, value);
}

void GameDataManager::SetGold(int value) {
    Store(PrefsKey::GoldCountKey, _data.Gold, value);
}

void GameDataManager::BankScore() {
    // Must come before the reset, which would leave only 0 to compare. A score of 250 leaves a
    // crown of 300 as it is.
    SetCrown(std::max(Crown(), Score()));
    SetScore(0);
}

void GameDataManager::InitRealSize(float matchWidthOrHeight) {
    const Vec2 ratio = Rt().screenSize() / viewConfig().referenceSize;
    // Blends the two ratios by powers. On a 1080 by 2400 screen with a 1080 by 1920 reference they
    // are 1 and 1.25: a match of 0 gives a size of 1080 by 2400, a match of 1 gives 864 by 1920.
    const float scaleFactor =
        std::pow(ratio.x, 1 - matchWidthOrHeight) * std::pow(ratio.y, matchWidthOrHeight);
    InitRealSize(Rt().screenSize() / scaleFactor);
}

void GameDataManager::InitRealSize(Vec2 realSize) {
    // The offsets are scaled in place, so a second pass would scale them again. At a height of
    // 2400 the default 180 and 300 become 225 and 375.
    if (std::exchange(_isInit, true)) return;
    ViewConfig& view = viewConfig();
    view.realSize = realSize;
    view.topOffset *= realSize.y / view.referenceSize.y;
    view.bottomOffset *= realSize.y / view.referenceSize.y;
}

void GameDataManager::SaveTime(const char* key, LocalTime dt) {
    Rt().prefs().SetString(key, FormatTime(dt));
}

LocalTime GameDataManager::GetTime(const char* key) {
    using namespace std::chrono;
    return ParseTime(Rt().prefs().GetString(key)).value_or(local_days(2000y / January / 1));
}

}  // namespace game
