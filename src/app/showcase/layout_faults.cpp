/*
 * Measures the widgets that are visible now and returns one line of text for each fault.
 * LayoutFaults takes a single list of drawn nodes and uses it twice: first to find buttons under
 * adverts, which depends on the drawing order, then to check each text and button by itself. The
 * single checks return an empty string when nothing is wrong and otherwise stop at the first
 * fault, so their order decides which one is reported.
 */
#include "app/showcase/showcase.h"
#include "desktop/adverts/placeholders.h"
#include "engine/gfx/fonts.h"
#include "engine/ui/visible_nodes.h"
#include "engine/widgets.h"

namespace app {

using namespace engine::widgets;

namespace {

// Both limits are in canvas units, so they do not depend on the screen's resolution.
constexpr float kSmallestTouchTarget = 96, kSmallestFont = 28;

// In canvas units, at rest.
float RestScale(const engine::DrawState& state) {
    // The extra 0.1% keeps rounding from failing a size that is exactly on the limit: with 2
    // pixels per unit and a scale factor of 2, size 28 counts as 28.028. The node must have a
    // Canvas above it.
    return state.pixelsPerUnit / state.node->GetInParents<Canvas>()->scaleFactor() * 1.001f;
}

// What lies in a clipping mask is allowed to scroll out of sight.
bool IsOffScreen(const engine::DrawState& state, const engine::Rect& local) {
    const engine::Rect bounds = state.toScreen.Bounds(local);
    // Cutting the bounds to the screen leaves them unchanged only if they lie wholly inside. One
    // pixel of slack on each side allows for rounding: a left edge at -0.5 passes, one at -2 does
    // not.
    return !state.node->GetInParents<engine::Mask>() &&
           bounds.Intersect({Vec2(-1), Rt().screenSize() + 1.f}) != bounds;
}

std::string TextFault(const Text& text, const engine::DrawState& state) {
    for (const auto& glyph : text.Layout().glyphs) {
        if (!engine::HasGlyph(glyph.code))
            return fmt::format("has no glyph for U+{:04X}", static_cast<unsigned>(glyph.code));
    }
    if (text.Overflows())
        return fmt::format("overflows its box; it needs {:.0f} x {:.0f}", text.preferredSize().x,
                           text.preferredSize().y);
    if (text.style.size * RestScale(state) < kSmallestFont) return "is too small to read";
    // Places the text inside its box by its alignment, so that the text is tested and not the box.
    // A text 100 wide in a box of 300, aligned at 0.5, starts 100 from the left edge.
    const Vec2 corner = state.rect.min + (state.rect.size() - text.preferredSize()) * text.style.align;
    return IsOffScreen(state, {corner, corner + text.preferredSize()}) ? "is off the screen" : "";
}

std::string ButtonFault(const engine::DrawState& state) {
    // The shorter side counts, so a wide but flat button fails too.
    if (std::min(state.rect.width(), state.rect.height()) * RestScale(state) < kSmallestTouchTarget)
        return "is too small to press";
    return IsOffScreen(state, state.rect) ? "is off the screen" : "";
}

bool IsAdvert(const Node& node) {
    return node.GetInParents<desktop::BannerPlaceholder>() || node.GetInParents<desktop::NativePlaceholder>();
}

// Back to front. A button behind a window is out of reach anyway, and an advert may lie over it.
void FindButtonsUnderAdverts(const std::vector<engine::DrawState>& nodes, std::vector<std::string>& faults) {
    // The buttons met so far that nothing drawn later has covered.
    std::vector<std::pair<const Node*, engine::Rect>> inReach;
    for (const engine::DrawState& state : nodes) {
        if (!state.node->touchable || !state.takesInput) continue;
        const engine::Rect area = state.toScreen.Bounds(state.rect).Intersect(state.clip);
        if (IsAdvert(*state.node)) {
            // The adverts come after these buttons in the list, so they lie on top. A button is
            // reported once for each advert that overlaps it.
            for (const auto& [button, buttonArea] : inReach) {
                if (area.Overlaps(buttonArea))
                    faults.push_back(fmt::format("button {} lies under an advert", button->Path()));
            }
            // Skips the erasing below: an advert must not put the buttons under it out of reach,
            // or a second advert over them would go unreported.
            continue;
        }
        // A button counts as covered once its centre is. With a button from 100 to 200, a panel
        // that starts at 140 covers the centre at 150, and one that starts at 160 does not.
        std::erase_if(inReach, [&](const auto& button) { return area.Contains(button.second.center()); });
        // A button as high as the screen still covers what is behind it, but is not itself
        // reported when an advert lies over it.
        const bool isBackdrop = area.height() >= Rt().screenSize().y - 1;
        if (state.node->Get<Button>() && !isBackdrop) inReach.emplace_back(state.node, area);
    }
}

}  // namespace

std::vector<std::string> LayoutFaults() {
    std::vector<std::string> faults;
    const std::vector<engine::DrawState> nodes = engine::VisibleNodes(engine::Purpose::Pointing);
    FindButtonsUnderAdverts(nodes, faults);
    for (const engine::DrawState& state : nodes) {
        const Node& node = *state.node;
        if (const Text* text = node.Get<Text>(); text && text->enabled() && !text->text().empty()) {
            const std::string fault = TextFault(*text, state);
            if (!fault.empty())
                faults.push_back(fmt::format("text {} \"{}\" {}", node.Path(), text->ShownText(), fault));
        }
        if (node.Get<Button>() && node.touchable) {
            const std::string fault = ButtonFault(state);
            if (!fault.empty()) faults.push_back(fmt::format("button {} {}", node.Path(), fault));
        }
    }
    return faults;
}

}  // namespace app
