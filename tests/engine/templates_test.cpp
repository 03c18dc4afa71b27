/*
 * Builds node trees from inline XML and checks how named widgets are bound to the fields of a
 * component. The first case compares a panel with its clone, which must point at its own widgets.
 * The second feeds in one faulty template after another and expects an error that names the
 * culprit, with no node left under the parent.
 */
#include <fstream>

#include "engine/widgets.h"
#include "support/engine_test.h"

namespace {

using namespace engine::widgets;
using testing::AllOf;
using testing::HasSubstr;

// The field names double as widget names: title takes one widget, lamps gathers all those that
// share the name, and seconds is read from an attribute.
struct Panel : Component {
    Text* title = nullptr;
    std::vector<Image*> lamps;
    float seconds = 5;
    BIND_FIELDS(Component, title, lamps, seconds)
};

struct TemplatesTest : support::EngineTest {
    // The Panel tag is known to templates only after this registration.
    TemplatesTest() { engine::RegisterComponents<Panel>(); }
};

TEST_F(TemplatesTest, KitTagsRepeatsAndStylesBindByNameAlsoInAClone) {
    Node& root = engine::InstantiateXml(R"(
        <Canvas>
          <Panel seconds="2.5" bind.title="heading">
            <Dialog title="你好" titleName="heading" close="">
              <Repeat count="3"><Image name="lamps" at="$n 0" color="gold"/></Repeat>
              <Text name="note" style="body" font="50"/>
            </Dialog>
          </Panel>
        </Canvas>)");
    const Panel& original = *root.GetInChildren<Panel>();
    // The clone becomes a further child of root, and its pointers are bound anew inside its own
    // subtree.
    const Panel& copy = engine::Clone(original, &root);

    EXPECT_EQ(copy.seconds, 2.5f);
    EXPECT_EQ(copy.title->text(), "你好");
    EXPECT_NE(copy.title, original.title);
    ASSERT_EQ(copy.lamps.size(), 3);
    // $n counts from 1, so the third lamp, at index 2, sits at x = 3.
    EXPECT_EQ(copy.lamps[2]->node().anchoredPosition.x, 3);
    EXPECT_EQ(copy.lamps[2]->color, Color::Hex(0xFFD77A));
    EXPECT_EQ(root.Find("closeBtn"), nullptr);
    // The font attribute replaces the size given by the style, while the colour of the style
    // remains.
    EXPECT_EQ(root.Find("note")->Get<Text>()->style.size, 50);
    EXPECT_EQ(root.Find("note")->Get<Text>()->color, Color::Hex(0x7A3B12));
}

TEST_F(TemplatesTest, AMistakeNamesTheFileAndTheCulpritAndLeavesNothingBehind) {
    // A file outside the assets is refused like a missing one, however the path leads there.
    const std::filesystem::path outside = dataDir() / "outside";
    // Both files exist and are well formed, so a refusal is due to their place and not to their
    // content.
    std::ofstream(outside.string() + ".xml") << R"(<Node name="outside"/>)";
    std::ofstream(outside.string() + ".svg") << R"(<svg viewBox="0 0 8 8"/>)";
    const std::string escapes = std::filesystem::relative(outside, rt().assetsDir()).string();
    // Each template is paired with a fragment that its error message must contain.
    const std::pair<std::string, std::string> cases[] = {
        {R"(<Panel><Image name="lamps"/></Panel>)", "widget \"title\" is missing"},
        {R"(<Panel><Node name="title"/><Image name="lamps"/></Panel>)", "\"title\" is no Text"},
        {R"(<Node><Image sprite="Kit/nothing"/></Node>)", "Kit/nothing"},
        {R"(<Node with="Nothing"/>)", "component \"Nothing\""},
        {R"(<Text colour="red"/>)", "colour"},
        {R"(<Text size="wide"/>)", "wide"},
        {R"(<Text style="nothing"/>)", "style \"nothing\""},
        {R"(<Use path="Prefabs/Nothing"/>)", "Prefabs/Nothing"},
        {R"(<Use path=")" + outside.string() + R"("/>)", outside.string()},
        {R"(<Use path=")" + escapes + R"("/>)", escapes},
        {R"(<Image sprite=")" + outside.string() + R"("/>)", outside.string()},
        {R"(<Node><Repeat count="1001"><Node/></Repeat></Node>)", "1001"},
        {R"(<Node><Repeat count="many"><Node/></Repeat></Node>)", "many"},
        {R"(<Node size="100000 10"/>)", "100000"},
        {R"(<Text font="nan"/>)", "nan"},
    };
    // Shared by all cases, so a node left behind by one of them would show in the child count.
    Node& parent = Node::Create("parent");
    for (const auto& [xml, culprit] : cases) {
        EXPECT_THAT([&] { engine::InstantiateXml(xml, &parent); },
                    testing::ThrowsMessage<engine::TemplateError>(
                        AllOf(HasSubstr("inline template"), HasSubstr(culprit))));
        EXPECT_EQ(parent.childCount(), 0) << xml;
    }
}

}  // namespace
