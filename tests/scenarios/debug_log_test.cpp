#include "framework/util/game_utils.h"
#include "services/bridge/device.h"
#include "services/bridge/game_plugin.h"
#include "support/game_test.h"

namespace {

// The whole game with the debug log on, as a tester runs it.
class DebugLogTest : public support::GameTest {
protected:
    DebugLogTest() { options.appConfig = R"({"debug": true})"; }
};

TEST_F(DebugLogTest, SaysThatDeviceIdentifiersAreSetButNeverWhatTheyAre) {
    Launch();
    drive().Until("StartPanel/play");
    engine::LogError("a fault for the error server");
    rt().SetFocus(false);
    drive().Wait(1);
    rt().SetFocus(true);
    drive().Wait(1);
    // Where they would have shown: the register request, the event batch and the error report.
    ASSERT_GT(logged("deviceidfa"), 0);
    ASSERT_GT(logged("KavoDataTracker: eventId:batchTrackData"), 0);
    ASSERT_GT(logged("错误日志汇报"), 0);

    const std::string identifiers[] = {
        services::DeviceUtils::getDeviceIdfa(), services::DeviceUtils::getDeviceUDID(),
        services::GamePlugin::GetOAID(), framework::GameUtils::GetUDID(), framework::GameUtils::GetAccount()};
    for (const std::string& identifier : identifiers) {
        ASSERT_FALSE(identifier.empty());
        EXPECT_EQ(logged(identifier), 0) << identifier;
    }
}

}  // namespace
