/*
 * Checks when an entry on the main screen is visible and how it reacts to a tap. A small entry
 * type says it is open and wants closing by earnings, so what remains to decide is the login, the
 * host's configuration and the total earned. Entries are built from XML after the launch, since
 * their type is registered there.
 */
#include "reward/core/services/red_packet_model.h"

#include "reward/core/core.h"
#include "support/game_test.h"

namespace reward {
namespace {

struct EarningsEntry : RedPacketModel {
    bool isOpen() const override { return true; }
    bool isCloseByPlayerMoney() const override { return true; }
    void MainBtnClickAction() override { ++clicks; }
    int clicks = 0;
};

class FeatureEntryTest : public support::GameTest {
protected:
    FeatureEntryTest() {
        // The patch has to be in place before Launch, which starts the game with these options.
        options.configPatch =
            R"({"redPacketConfig": {"forceCloseModel": ["banned"], "taskOpenCashLimit": 20}})";
        Launch();
        engine::RegisterComponents<EarningsEntry>();
    }
    static EarningsEntry& Add(const std::string& name) {
        return *engine::InstantiateXml("<Canvas layer='80'><EarningsEntry name='" + name +
                                       "'><Button name='mainBtn'/></EarningsEntry></Canvas>")
                    .GetInChildren<EarningsEntry>(true);
    }
    void LogIn() {
        drive().Until("the tables", [] { return controller().isInitModels; });
    }
};

TEST_F(FeatureEntryTest, OpensWithTheLogInAndAnswersEachClickOnce) {
    EarningsEntry& entry = Add("entry");
    EXPECT_FALSE(entry.mainBtn->node().activeSelf());
    LogIn();
    // A repeated login event must not attach a second click handler, or one tap would count twice.
    GlobalRedPacketManager::LoginDataEvent->BroadCastEvent();
    drive().Tap(entry.mainBtn->node());
    EXPECT_EQ(entry.clicks, 1);
}

TEST_F(FeatureEntryTest, ClosesWhenTheHostNamesItOrTheEarningsReachTheLimit) {
    LogIn();
    EXPECT_FALSE(Add("banned").node().activeSelf());
    // The limit of 20 is inclusive: 19.99 leaves the entry open and exactly 20 closes it.
    CGBase::SetPlayerTotalMoney(19.99f);
    EXPECT_TRUE(Add("entry").node().activeSelf());
    CGBase::SetPlayerTotalMoney(20);
    EXPECT_FALSE(Add("entry").node().activeSelf());
}

}  // namespace
}  // namespace reward
