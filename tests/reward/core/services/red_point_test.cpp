/*
 * Checks that a badge shows the last value published for its own type, whether that came before or
 * after the badge was built. A count badge hides again at zero, while a text badge has nothing to
 * show until a first event.
 */
#include "reward/core/services/red_point.h"

#include "services_test.h"

namespace reward {
namespace {

using BadgeTest = ServicesTest;
using enum Red2RedPointType;

TEST_F(BadgeTest, ShowsTheCountOfItsOwnTypeAlsoWhenThatWasSetEarlier) {
    Red2RedPoint::BroadRedPointEvent(Red6Wheel, 3);
    auto& badge = Build<Red2RedPoint>(R"(<Red2RedPoint redPointType="Red6Wheel">
        <Image name="circleStyle"><Text name="circleRedPointCount"/></Image></Red2RedPoint>)");
    Frames(1);
    // A zero for another type must neither hide this badge nor replace its 3.
    Red2RedPoint::BroadRedPointEvent(Red6Sign, 0);
    EXPECT_TRUE(badge.redPoint().activeSelf());
    EXPECT_EQ(badge.redNumText()->text(), "3");

    Red2RedPoint::BroadRedPointEvent(Red6Wheel, 0);
    EXPECT_FALSE(badge.redPoint().activeSelf());
}

TEST_F(BadgeTest, TextBadgeStaysHiddenUntilSomethingIsPublished) {
    const std::string xml = R"(<RedDotRedPoint redPointType="Red6Daka">
        <Image name="dotStyle"><Text name="dotRedPointCount"/></Image></RedDotRedPoint>)";
    auto& early = Build<RedDotRedPoint>(xml);
    Frames(1);
    EXPECT_FALSE(early.redPoint().activeSelf());

    RedDotRedPoint::BroadRedPointEvent(Red6Daka, {"已完成", true});
    auto& late = Build<RedDotRedPoint>(xml);
    Frames(1);
    // One event serves both badges: the one already on screen is updated, the one built later
    // picks the value up.
    for (auto* badge : {&early, &late}) {
        EXPECT_TRUE(badge->redPoint().activeSelf());
        EXPECT_EQ(badge->redNumText()->text(), "已完成");
    }
}

}  // namespace
}  // namespace reward
