/*
 * Checks the effects shown over the game: reward icons flying to a bar, a packet flying into its
 * icon, and short toasts. Targets are registered through Hooks, and the move manager takes its
 * icons and mask from the tips manager's prefab. Tests advance time with Run, so their figures lie
 * just before or after a step of the animation. The end action must come once per flight, with or
 * without a target.
 */
#include "engine/io/audio.h"
#include "reward/core/net/cg_base.h"
#include "reward/core/services/move_manager.h"
#include "reward/core/services/tips_manager.h"
#include "reward/core/window_hooks.h"
#include "services_test.h"

namespace reward {
namespace {

class FlightTest : public ServicesTest {
protected:
    // Bars are registered in the order of the calls, and the one added last is the expected
    // target.
    Node& AddCashBar(const std::string& at) {
        Node& bar = *Build("<Node name='bar' at='" + at + "'/>").Find("bar");
        Hooks().cashBars.Add(bar);
        return bar;
    }
    // The sound is played once per landing, which makes it a count of icons that arrived.
    int Landings() { return rt().audio().TimesPlayed("Sounds/getDiamondReward"); }

    RedPacketTipsManager& tips = engine::Instantiate<RedPacketTipsManager>("Prefabs/RedPacketTipsManager");
    RedPacketRedMoveManager& flights = RedPacketRedMoveManager::Instance();
    int ends = 0;
    Action countEnd = [this] { ++ends; };
};

TEST_F(FlightTest, IconsLandOnTheBarEnabledLastBehindTheMask) {
    CGBase::SetUserStrategy("F");
    AddCashBar("-400 -800");
    Node& bar = AddCashBar("300 800");
    flights.AddMoney(countEnd, true);

    Run(0.55);
    // At 0.55 seconds the first icon has reached the bar but is not yet removed, and the flight
    // has not ended.
    ASSERT_GT(tips.redPointCenter->childCount(), 0);
    EXPECT_LT(glm::distance(tips.redPointCenter->Child(0)->worldPosition(), bar.worldPosition()), 0.5f);
    EXPECT_TRUE(tips.mask->activeSelf());
    EXPECT_EQ(ends, 0);

    Run(1.2);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(tips.mask->activeSelf());
    EXPECT_EQ(tips.redPointCenter->childCount(), 0);
    // The number of icons varies from flight to flight, so a range is checked.
    EXPECT_THAT(Landings(), testing::AllOf(testing::Ge(5), testing::Le(9)));
    EXPECT_EQ(bar.scale, Vec2(1));
}

TEST_F(FlightTest, OverlappingFlightsEachEndOnceAndTheMaskWaitsForTheLast) {
    AddCashBar("0 800");
    int laterEnds = 0;
    flights.AddMoney(countEnd, true);
    Run(1.5);
    flights.AddMoney([&] { ++laterEnds; }, true);
    Run(1.2);
    // The second flight began at 1.5 seconds and is only 1.2 old here, so the first has ended and
    // the second has not. The mask must stay up for it.
    EXPECT_EQ(std::pair(ends, laterEnds), std::pair(1, 0));
    EXPECT_TRUE(tips.mask->activeSelf());
    Run(3);
    EXPECT_EQ(std::pair(ends, laterEnds), std::pair(1, 1));
    EXPECT_FALSE(tips.mask->activeSelf());
}

TEST_F(FlightTest, WithoutATargetTheEndComesAtOnce) {
    flights.AddMoney(countEnd, true);
    flights.AddGold(countEnd);
    flights.AddPiggyBank(countEnd);
    // No time is run before this check: with nowhere to fly, the end action is called within the
    // call itself.
    EXPECT_EQ(ends, 3);
    EXPECT_FALSE(tips.mask->activeSelf());
}

TEST_F(FlightTest, ATargetThatClosesStopsTheIconsButNotTheEnd) {
    Node& bar = AddCashBar("0 800");
    flights.AddMoney(countEnd, true);
    Run(0.28);
    // Two icons have landed by now. The rest lose their target and stay silent, but a caller
    // waiting for the end still gets it.
    bar.Destroy();
    Run(2);
    EXPECT_EQ(Landings(), 2);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(tips.mask->activeSelf());
}

TEST_F(FlightTest, AnArrivingPacketFliesIntoItsIcon) {
    tips.ShowHaveRedPacketAnim();
    // Without a registered icon there is nowhere to fly, so the animation does not start.
    EXPECT_FALSE(tips.redPacketShowAnim->activeSelf());

    Node& icon = *Build("<Node name='icon' at='400 -300'/>").Find("icon");
    Hooks().timedPacketIcons.Add(icon);
    tips.ShowHaveRedPacketAnim();
    Run(1);
    EXPECT_TRUE(tips.redPacketShowAnim->activeSelf());
    Run(0.6);
    EXPECT_FALSE(tips.redPacketShowAnim->activeSelf());
    EXPECT_LT(glm::distance(tips.redPacketShowAnim->worldPosition(), icon.worldPosition()), 0.01f);
}

using ToastTest = FlightTest;

TEST_F(ToastTest, ASecondToastIsDroppedWhileOneShows) {
    tips.ShowTips("一");
    // The first toast is still up after 1.2 seconds and gone by 1.4, when a new one is accepted
    // again.
    Run(1.2);
    tips.ShowTips("二");
    EXPECT_EQ(tips._tips->text(), "一");
    Run(0.2);
    EXPECT_FALSE(tips._tipsFather->node().activeSelf());
    tips.ShowTips("三");
    EXPECT_EQ(tips._tips->text(), "三");
}

TEST_F(ToastTest, TheBoxGrowsWhenTheCharactersExceedOneLine) {
    // 22 characters fit one line and 23 do not. The character used takes three bytes in UTF-8, so
    // counting bytes would break the line far too early.
    for (auto [characters, height] : {std::pair(22, 100), {23, 200}}) {
        std::string text;
        for (int i = 0; i < characters; ++i) text += "包";
        tips.ShowTips(text);
        EXPECT_EQ(tips._tipsFather->node().size(), Vec2(900, height));
        // The toast must be gone before the next round, or the second text would be dropped.
        Run(1.4);
    }
}

}  // namespace
}  // namespace reward
