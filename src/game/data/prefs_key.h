/*
 * Names the entries of the preference store and declares the two functions that convert flags.
 * Flags have to pass through that pair on both sides: one written directly as 1 would read back as
 * false.
 */
#pragma once

namespace game {

// The game's keys in the preference store. Installed games rely on these spellings, "kay" included.
// Every flag is stored inverted: 0 means true or on.
struct PrefsKey {
    static constexpr const char* NewGamePlayKey = "new__game_play_kay";
    static constexpr const char* NewPlayerKey = "new__player_kay";
    static constexpr const char* NoviceGuideKey = "novice__guide_kay";
    static constexpr const char* ShowCommentKey = "show__comment_kay";
    static constexpr const char* SoundIsOnKey = "sound__is_on_key";
    static constexpr const char* MusicIsOnKey = "music__is_on_key";
    static constexpr const char* ShakeIsOnKey = "shake__is_on_key";
    static constexpr const char* BlueGoldCountKey = "blue_gold__count_key";
    // A score other than 0 beside a set new-game flag is banked at the next GameDataManager::Init.
    static constexpr const char* ScoreCountKey = "score__count_key";
    static constexpr const char* CrownCountKey = "crown__count_key";
    static constexpr const char* GoldCountKey = "gold__count_key";
    static constexpr const char* MergeHighestKey = "merge__highest_key";
    static constexpr const char* DailyRewardKey = "daily__reward_key";
    static constexpr const char* DailyRewardTimeKey = "daily__reward_time_key";
    static constexpr const char* TimeCountDownKey = "time__count_down_key";
    static constexpr const char* AgreeWithProtocol = "agree__with_protocol_key";
    static constexpr const char* TouristLoginKey = "Tourist__login_key";
};

// With the default fallback an absent flag reads as true, which is how a first start counts as a
// new player and a new game.
bool ReadFlag(const char* key, bool fallback = true);
void WriteFlag(const char* key, bool value);

}  // namespace game
