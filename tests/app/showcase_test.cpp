#include "app/showcase/showcase.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

#include <cmath>
#include <map>
#include <regex>

#include "engine/core/math.h"
#include "engine/gfx/display.h"
#include "engine/runtime.h"
#include "engine/ui/text.h"
#include "engine/ui/visible_nodes.h"

namespace {

class EveryScreenAndWindow : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(EveryScreenAndWindow, OpensWithoutErrorsAndFitsTheScreen) {
    for (const app::Showcase& showcase : app::AllShowcases()) {
        EXPECT_THAT(app::VisitShowcase(showcase, {GetParam().first, GetParam().second}), testing::IsEmpty())
            << showcase.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, EveryScreenAndWindow,
                         testing::Values(std::pair(1080, 1920), std::pair(1080, 2340),
                                         std::pair(1536, 2048)));

// The look's own pairings, yellow on lacquer and blue on cream, reach 2.6 and more; yellow on cream is 1.1.
constexpr double kLeastContrast = 2.5;

engine::Color Unpack(uint32_t pixel) {
    return engine::Color::Hex(pixel & 0xFFFFFF);
}

std::string Describe(engine::Color colour) {
    return fmt::format("#{:02X}{:02X}{:02X}", std::lround(colour.r * 255), std::lround(colour.g * 255),
                       std::lround(colour.b * 255));
}

// The colour that most of a box on the screen is drawn in: the ground under a text, not its letters.
engine::Color Ground(const engine::Bitmap& frame, const engine::Rect& screenBox) {
    std::map<uint32_t, int> counts;
    const glm::ivec2 low = glm::clamp(glm::ivec2(screenBox.min), glm::ivec2(0), frame.size - 1);
    const glm::ivec2 high = glm::clamp(glm::ivec2(screenBox.max), glm::ivec2(0), frame.size - 1);
    for (int y = low.y; y <= high.y; ++y) {
        // Screen pixels count from the lower left, rows of the picture from the top.
        const uint32_t* row = frame.row(frame.size.y - 1 - y);
        for (int x = low.x; x <= high.x; ++x) ++counts[row[x] & 0xF0F0F0];
    }
    const auto most = std::ranges::max_element(counts, {}, &std::pair<const uint32_t, int>::second);
    return most == counts.end() ? engine::kBlack : Unpack(most->first | 0x080808);
}

std::vector<engine::Color> TaggedColours(const std::string& text) {
    static const std::regex tag("<color=#([0-9A-Fa-f]{6})");
    std::vector<engine::Color> colours;
    for (std::sregex_iterator it(text.begin(), text.end(), tag), end; it != end; ++it)
        colours.push_back(Unpack(std::stoul((*it)[1], nullptr, 16)));
    return colours;
}

// Texts that bring their own colours: yellow belongs on red or dark, red and blue on cream.
TEST(EveryWindowsTexts, TaggedColoursStandOutFromTheirGround) {
    for (const app::Showcase& showcase : app::AllShowcases()) {
        const std::string window = showcase.name.substr(0, showcase.name.find('-'));
        app::VisitShowcase(showcase, {540, 960}, [&](app::Driver&) {
            const engine::Bitmap frame = engine::Rt().display().Capture();
            for (const engine::DrawState& state : engine::VisibleNodes(engine::Purpose::Drawing)) {
                const auto* text = state.node->Get<engine::Text>();
                // What lies behind the window on show is dimmed by its mask.
                if (!text || !text->enabled() ||
                    state.node->Path().find("/" + window + "/") == std::string::npos)
                    continue;
                const engine::Rect box = state.toScreen.Bounds(state.rect).Intersect(state.clip);
                for (const engine::Color colour : TaggedColours(text->text())) {
                    const engine::Color ground = Ground(frame, box);
                    EXPECT_GE(engine::Color::Contrast(colour, ground), kLeastContrast)
                        << showcase.name << " " << Describe(colour) << " on " << Describe(ground) << ": "
                        << state.node->Path() << " \"" << text->ShownText() << "\"";
                }
            }
        });
    }
}

}  // namespace
