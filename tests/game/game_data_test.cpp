/*
 * Checks that stored values which make no sense fall back to defaults, and that the screen bands
 * are computed from the first size given and then kept.
 */
#include "engine/io/prefs.h"
#include "game/data/game_data_manager.h"
#include "game/data/prefs_key.h"
#include "support/engine_test.h"

namespace game {
namespace {

using GameDataTest = support::EngineTest;

TEST_F(GameDataTest, UnreadableStoredValuesReadAsTheirDefaults) {
    const auto readBack = [&](const char* text) {
        rt().prefs().SetString(PrefsKey::DailyRewardTimeKey, text);
        return FormatTime(GameDataManager::GetTime(PrefsKey::DailyRewardTimeKey));
    };
    EXPECT_EQ(readBack("2024-03-05 07:08:09"), "2024-03-05 07:08:09");
    // Besides empty and plain wrong text, this includes a day that does not exist and a valid time
    // with something after it.
    for (const char* text : {"", "yesterday", "2024-02-30 07:08:09", "2024-03-05 07:08:09 x"}) {
        EXPECT_EQ(readBack(text), "2000-01-01 00:00:00") << text;
    }

    // Written before Init, which must turn the stored 6 into 0.
    rt().prefs().SetInt("daily__reward_key", 6);
    GameDataManager::Instance()->Init();
    EXPECT_EQ(GameDataManager::Instance()->DailyReward(), 0);
}

TEST_F(GameDataTest, TheBandsAreFittedToTheScreenOnce) {
    GameDataManager& data = *GameDataManager::Instance();
    data.InitRealSize(Vec2(978.3f, 2119.6f));
    // A later size of quite different shape must change nothing: the bands stay at about 530 in
    // total, split 3 to 5.
    data.InitRealSize(Vec2(1440, 960));
    EXPECT_NEAR(data.TopOffset(), 198.7, 0.1);
    EXPECT_NEAR(data.BottomOffset(), 331.2, 0.1);
}

}  // namespace
}  // namespace game
