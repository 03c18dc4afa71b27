/*
 * Pins down the edge cases of small helpers: amount texts, sound throttling, sprite lookup, and
 * behaviours attached to elements built from XML. The amount texts need no runtime, so they use a
 * plain TEST. The others work on the fixture's runtime and move its clock or frames by hand, which
 * makes time limits exact.
 */
#include "reward/core/services/image_manager.h"
#include "reward/core/services/red_packet_utils.h"
#include "reward/core/services/sound_manager.h"
#include "reward/core/services/ui_behaviours.h"
#include "reward/core/window_hooks.h"
#include "services_test.h"

namespace reward {
namespace {

using RewardUtilitiesTest = ServicesTest;
using RewardBehavioursTest = ServicesTest;

// Most one-decimal amounts are a hair off in binary; they still read with one decimal.
TEST(MoneyTextTest, ShowsOnlyTheDecimalsThatItNeeds) {
    // The two columns differ for 0, 3 and 10, which gain ".0" in the second, while 12 stays "12"
    // in both. The last row also fixes the rate: 11000 tickets are worth 1.1.
    const std::tuple<double, const char*, const char*> cases[] = {
        {0, "0", "0.0"},
        {0.1, "0.1", "0.1"},
        {0.05, "0.05", "0.05"},
        {1.1, "1.1", "1.1"},
        {1.25, "1.25", "1.25"},
        {2.2, "2.2", "2.2"},
        {16.1, "16.1", "16.1"},
        {3, "3", "3.0"},
        {10, "10", "10.0"},
        {12, "12", "12"},
        {4.6, "4.6", "4.6"},
        {8.7, "8.7", "8.7"},
        {RedPacketUtils::ChangeTicketToMoney(11000), "1.1", "1.1"}};
    for (auto [money, plain, withDecimal] : cases) {
        EXPECT_EQ(RedPacketUtils::GetMoneySHow(money), plain) << money;
        EXPECT_EQ(RedPacketUtils::GetMoneySHow2(money), withDecimal) << money;
    }
}

TEST_F(RewardUtilitiesTest, WheelTicksTooCloseTogetherPlayOnce) {
    // The tick at 5 ms is swallowed and the one at 25 ms is heard, so the gap needed is more than
    // 5 ms and at most 25.
    for (int millis : {0, 5, 25}) {
        rt().clock().SetNowMillis(kStartMillis + millis);
        RedPacketSoundManager::Instance().PlaySound(RedPacketSoundManager::wheelItem);
    }
    EXPECT_EQ(rt().audio().TimesPlayed("Sounds/red3wheelitem"), 2);
}

TEST_F(RewardUtilitiesTest, AMissingSoundIsReportedOnce) {
    RedPacketSoundManager::Instance().PlaySound("nothing");
    RedPacketSoundManager::Instance().PlaySound("nothing");
    EXPECT_EQ(logged("音频未找到nothing"), 1);
}

TEST_F(RewardUtilitiesTest, SpriteLookupsSurviveAnyNumber) {
    auto& images = RedPacketImageManager::Instance();
    EXPECT_EQ(images.GetSpriteByNum(9).name(), "Reward/digit_9");
    for (int num : {-1, 10}) EXPECT_EQ(images.GetSpriteByNum(num).name(), "Reward/question");

    // The single added sprite answers to type 101, and 100 and 102 are its empty neighbours.
    // INT_MIN would overflow an int if the offset were subtracted before a range check.
    images.AddPropsSprite({Sprite::Load("Reward/box")});
    EXPECT_EQ(images.GetSpriteByBonusType(101).name(), "Reward/box");
    for (int type : {INT_MIN, 0, 5, 100, 102}) EXPECT_FALSE(images.GetSpriteByBonusType(type)) << type;
}

TEST_F(RewardBehavioursTest, TheCloseButtonComesAfterACountOfThree) {
    auto& close = Build<RedPacketDelayCloseBtn>(R"(<RedPacketDelayCloseBtn><Node name="allCloseObj">
        <Text name="numCount"/><Button name="closeBtn"/></Node></RedPacketDelayCloseBtn>)");
    Run(0.5);
    close.StartCount(10);
    // The argument 10 does not become the count, which still starts at 3. The reads fall 0.9, 1.8
    // and 2.7 s after the start, each within its own second, and the last 0.4 s passes the 3 s
    // mark.
    for (const char* shown : {"3", "2", "1"}) {
        Run(0.9);
        EXPECT_EQ(close.numCount->text(), shown);
        EXPECT_FALSE(close.closeBtn->node().activeSelf());
    }
    Run(0.4);
    EXPECT_TRUE(close.closeBtn->node().activeInHierarchy());
    EXPECT_FALSE(close.numCount->node().activeSelf());
}

TEST_F(RewardBehavioursTest, TheCircleIsClosedOnlyWhenItIsWhole) {
    // A whole circle has one triangle for each rim point, because the last point joins the first;
    // an open one has one fewer. Of 30 points, a fill of 0.999 gives 29.97, cut to 29, and so
    // stays open.
    const std::tuple<std::string, size_t, size_t> cases[] = {{"", 30, 30},
                                                             {"fillPercent='0.999'", 29, 28},
                                                             {"fillPercent='0.5'", 15, 14},
                                                             {"IsTopRect='true'", 18, 18}};
    for (const auto& [attributes, rimPoints, triangles] : cases) {
        engine::Mesh mesh;
        Build<Image>("<Image with='RedPacketCircleImage' size='200' " + attributes + "/>").vertexHook(mesh);
        // The extra vertex is the one at index 0; the rim starts at index 1, at half the size of
        // 200 to the right.
        ASSERT_EQ(mesh.vertices.size(), rimPoints + 1) << attributes;
        EXPECT_EQ(mesh.triangles.size(), triangles * 3) << attributes;
        EXPECT_EQ(mesh.vertices[1].position, Vec2(100, 0));
        EXPECT_EQ(mesh.vertices[1].uv, Vec2(1, 0.5f));
    }
}

TEST_F(RewardBehavioursTest, ASubCanvasSortsJustAboveItsParent) {
    Node& root = engine::InstantiateXml("<Canvas layer='40' order='5'><RedPacketChangeSubCanvas/></Canvas>");
    Frames(2);
    const Canvas& sub = *root.Child(0)->canvas();
    // The layer 40 is taken over from the parent, and the order is the parent's 5 plus 10.
    EXPECT_EQ(std::tuple(sub.overrideSorting, sub.sortingLayer, sub.sortingOrder), std::tuple(true, 40, 15));
}

TEST_F(RewardBehavioursTest, ALocalizedLabelFillsEveryBlank) {
    // The value filled in contains the blank itself, so a replacement that searched its own output
    // again would never finish.
    Hooks().localizedString = [](const std::string& key) { return key + " XXX of XXX"; };
    auto& label =
        Build<Text>("<Text with='RedPacketLocalizedText' textID='day' XXX='XXX5' capitalized='true'/>");
    EXPECT_EQ(label.text(), "DAY XXX5 OF XXX5");
}

}  // namespace
}  // namespace reward
