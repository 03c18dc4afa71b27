/*
 * Drives widgets as a user would, with simulated touches, typing and wheel turns, and then
 * inspects state, layout or captured pixels. Build creates the tree and runs one frame, so that
 * positions are settled before a test asks for them. Input takes effect at once, which lets clicks
 * be checked without another frame. Pixel checks use offsets from the middle of a 1080 by 1920
 * screen.
 */
#include "engine/widgets.h"

#include "engine/gfx/display.h"
#include "engine/io/files.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "support/engine_test.h"

namespace {

using namespace engine::widgets;

struct WidgetsTest : support::EngineTest {
    void Build(const std::string& children) {
        root = &engine::InstantiateXml("<Canvas>" + children + "</Canvas>");
        Frames(1);
    }
    template <class T>
    T& Get(std::string_view name) {
        // The name must exist and carry a T, since neither pointer is checked.
        return *root->Find(name)->Get<T>();
    }
    Vec2 CenterOf(std::string_view name) { return root->Find(name)->ScreenRect().center(); }
    void Stroke(Vec2 from, Vec2 to) {
        rt().input().Press(from);
        rt().input().Move(to);
        rt().input().Release(to);
    }
    void Tap(Vec2 at) { Stroke(at, at); }
    // From the middle of the screen, y up.
    uint32_t PixelAt(int x, int y) { return rt().display().Capture().row(960 - y)[540 + x] & 0xFFFFFF; }

    Node* root = nullptr;
};

TEST_F(WidgetsTest, AButtonClicksOnlyWhenItIsReachedPressedAndReleased) {
    Build(R"(<Canvas name="cover" overrideSorting="true" order="1" touch="true" active="false"/>
             <Button name="button" size="200"/>)");
    auto& button = Get<Button>("button");
    int clicks = 0;
    button.OnClick([&] { ++clicks; });
    const Vec2 center = CenterOf("button");

    // The button reaches 100 from its centre, so a point 300 away is outside. Neither leaving it
    // nor entering it while pressed may count as a click.
    Stroke(center, center + Vec2(300, 0));
    Stroke(center + Vec2(300, 0), center);
    button.SetInteractable(false);
    Tap(center);
    button.SetInteractable(true);
    // The cover has the higher order and takes the touch, until takesInput is cleared further
    // down.
    root->Find("cover")->SetActive(true);
    Tap(center);
    EXPECT_EQ(clicks, 0);

    Get<Canvas>("cover").takesInput = false;
    Tap(center);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, AListScrollsFromItsButtonsWithinBoundsAndClipsThem) {
    Build(R"(<List name="list" size="400 400" spacing="0">
               <Repeat count="10"><Button name="row$i" size="400 100"/></Repeat>
             </List>)");
    int clicks = 0;
    Get<Button>("row3").OnClick([&] { ++clicks; });
    // The centre of row5 lies 550 below the top of a window 400 high, so it is clipped for touches
    // as well.
    EXPECT_EQ(rt().input().HitTest(CenterOf("row5")), nullptr);

    // Ten rows make 1000, of which 600 are hidden. Dragging 150 leaves 1 - 150/600 = 0.75, and the
    // press on the button turns into a scroll instead of a click.
    Stroke(CenterOf("row3"), CenterOf("row3") + Vec2(0, 150));
    EXPECT_EQ(clicks, 0);
    EXPECT_FLOAT_EQ(Get<engine::ScrollView>("list").normalizedPosition().y, 0.75f);

    rt().input().Wheel({0, -50});
    // The wheel stops at the end of the list, where the centre of the last row is 50 above the
    // lower edge: 960 - 200 + 50.
    EXPECT_FLOAT_EQ(CenterOf("row9").y, 960 - 150);
}

TEST_F(WidgetsTest, OneTabOfAGroupIsOn) {
    Build(R"(<Row><Tab name="a" isOn="true"/><Tab name="b"/></Row>)");
    Tap(CenterOf("b"));
    // A second tap on the tab that is on must not switch it off.
    Tap(CenterOf("b"));
    EXPECT_FALSE(Get<Toggle>("a").isOn());
    EXPECT_TRUE(Get<Toggle>("b").isOn());
}

TEST_F(WidgetsTest, AFieldTakesTextOnlyWithTheFocusAndCountsCharacters) {
    Build(R"(<Field name="field" characterLimit="4"/>)");
    auto& field = Get<engine::InputField>("field");
    rt().input().Type("lost");
    Tap(CenterOf("field"));
    rt().input().Compose("zhang");
    EXPECT_EQ(Get<Text>("value").ShownText(), "zhang");
    // Replaces the composed text. The limit of 4 counts characters, not bytes, so just the closing
    // ">" is cut, and "<b" is plain text here.
    rt().input().Type("张三<b>");
    EXPECT_EQ(field.text(), "张三<b");
    for (int i = 0; i < 3; ++i) rt().input().PressKey(engine::Input::Key::Backspace);
    EXPECT_EQ(field.text(), "张");
}

TEST_F(WidgetsTest, TextBreaksAsChineseAndEnglishDo) {
    // Five Chinese characters fill a line.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"一二三四五六", {"一二三四五", "六"}},
        {"一二三四五，六", {"一二三四", "五，六"}},
        {"一二三四（五）", {"一二三四", "（五）"}},
        {"一二三四0.30元", {"一二三四", "0.30元"}},
        {"sample sample", {"sample", "sample"}},
        {"<size=80>一二</size><color=#FF0000>三四</color>\n<i>", {"一二三", "四", "<i>"}},
    };
    for (const auto& [text, expected] : cases) {
        // Glyphs of one line share a pen height even when their sizes differ, and the sorted keys
        // give the lines from top to bottom.
        std::map<float, std::string> lines;
        for (const auto& glyph : engine::LayOutText(text, {.size = 40}, {200, 1000}).glyphs) {
            lines[glyph.pen.y] += engine::EncodeUtf8({&glyph.code, 1});
        }
        EXPECT_THAT(lines, testing::Pointwise(testing::Truly([](const auto& pair) {
                                                  return get<0>(pair).second == get<1>(pair);
                                              }),
                                              expected))
            << text;
    }
}

TEST_F(WidgetsTest, ALongTextShrinksToItsLimitAndThenOverflows) {
    Build(R"(<Text name="text" font="60" shrinkTo="30" wrap="false" size="200 80" text="一二三四五六"/>)");
    // At the smallest size of 30, six characters need 180 of the 200 available; a seventh makes it
    // 210.
    EXPECT_FALSE(Get<Text>("text").Overflows());
    Get<Text>("text").SetText("一二三四五六七");
    EXPECT_TRUE(Get<Text>("text").Overflows());
}

TEST_F(WidgetsTest, FillsMasksAndSortingDecideWhatIsDrawn) {
    Build(R"(<Canvas overrideSorting="true" layer="1"><Image color="#00FF00" size="20" at="-300 0"/></Canvas>
             <Image color="black" stretch="0"/>
             <Image color="red" radius="4" size="200" at="-250 0" fillAmount="0.5"/>
             <Image color="red" radius="4" size="200" fill="radial" fillAmount="0.3"/>
             <Mask size="100" at="300 0"><Image color="#0000FF" size="200"/></Mask>)");
    // The green square comes first in the tree, yet its canvas on layer 1 puts it above the black
    // and red images.
    EXPECT_EQ(PixelAt(-300, 0), 0x00FF00);
    // The red image spans -350 to -150, and half a fill ends at -250, between these two points.
    EXPECT_EQ(PixelAt(-260, 0), 0xFF0000);
    EXPECT_EQ(PixelAt(-240, 0), 0);
    // A fill of 0.3 covers 108 degrees clockwise from the top. The three points lie at 45, about
    // 97 and about 122 degrees, so the last one is empty.
    EXPECT_EQ(PixelAt(80, 80), 0xFF0000);
    EXPECT_EQ(PixelAt(80, -10), 0xFF0000);
    EXPECT_EQ(PixelAt(80, -50), 0);
    // The mask ends at x = 350, although the image inside it reaches 400.
    EXPECT_EQ(PixelAt(340, 0), 0x0000FF);
    EXPECT_EQ(PixelAt(360, 0), 0);
}

TEST_F(WidgetsTest, TurnedScaledAndTranslucentPicturesBlendWithoutSeams) {
    Build(R"(<Image color="black" stretch="0"/>
             <Image gradient="red blue" size="200 100" at="0 400" rotation="90"/>
             <Image name="grown" radius="1" color="#00FF00" size="20" at="0 -400"/>
             <Image radius="1" color="#FFFFFF80" size="201" fill="radial" fillAmount="0.99"/>)");
    // A negative scale mirrors the picture but must not hide it. At 1400 by 60 it covers heights
    // from -430 to -370.
    root->Find("grown")->scale = Vec2(-70, 3);
    const engine::Bitmap shot = rt().display().Capture();
    const auto at = [&](int x, int y) { return shot.row(960 - y)[540 + x] & 0xFFFFFF; };

    EXPECT_GT(at(-48, 490), 0xF00000) << "the top has turned to the left";
    EXPECT_GT(at(48, 310) & 0xFF, 0xF0);
    // Inside the 200 by 100 picture before the turn, outside it after.
    EXPECT_EQ(at(60, 400), 0);
    EXPECT_EQ(at(-539, -420), 0x00FF00);
    EXPECT_EQ(at(0, -440), 0);
    // Half-transparent white over black gives 0x80. Where pieces of the fill meet, a pixel blended
    // twice would be lighter and a skipped one darker.
    for (int step = 3; step < 95; ++step) {
        for (int across : {-1, 0, 1}) ASSERT_EQ(at(step + across, step), 0x808080) << step;
    }
}

TEST_F(WidgetsTest, AnIdleOrMerelyMovingFrameMakesNoTextureAndLaysOutNoText) {
    Build(
        R"(<Dialog name="dialog" title="提示"><MainButton label="确定" video="true"/><Field hint="姓名"/></Dialog>)");
    // Returns running totals, so an equal result means that the latest frame added nothing.
    const auto work = [&] {
        Frames(1);
        rt().display().Draw();
        return rt().display().stats.texturesMade + rt().display().stats.textLayouts;
    };
    const int64_t first = work();
    EXPECT_GT(first, 0);
    EXPECT_EQ(work(), first);
    tween::Scale(*root->Find("dialog"), 0.5f, 0.1f);
    EXPECT_EQ(work(), first);
}

TEST_F(WidgetsTest, DownloadedPicturesAreDecodedAndRubbishIsNot) {
    Build(R"(<Image name="image" color="#FF00FF" stretch="0"/>)");
    rt().display().SavePng(dataDir() / "shot.png");
    const std::string png = *engine::ReadFile(dataDir() / "shot.png");
    auto& image = Get<Image>("image");
    // With its old tint the image would look magenta whatever the picture held; white lets the
    // picture's own colour through.
    image.color = engine::kWhite;
    image.sprite = Sprite::Decode(png);
    EXPECT_EQ(PixelAt(0, 0), 0xFF00FF);

    // Forty bytes hold the PNG header but no complete picture data.
    EXPECT_FALSE(Sprite::Decode(png.substr(0, 40)));
    EXPECT_FALSE(Sprite::Decode("<svg viewBox='0 0 9 9'/>"));
    EXPECT_FALSE(Sprite::Decode(""));
}

}  // namespace
