/*
 * Lays out a string and turns it into one texture, redoing each step only when its inputs have
 * changed. The layout depends on text, style and box, and the texture on that layout and the ink,
 * so Draw must fetch the layout before it decides whether the texture still holds.
 */
#include "engine/ui/text.h"

#include "engine/gfx/fonts.h"
#include "engine/gfx/painter.h"
#include "engine/templates/binder.h"

namespace engine {

void Text::SetPlainText(std::string text) {
    style.rich = false;
    SetText(std::move(text));
}

std::string Text::ShownText() const {
    return style.rich ? StripTags(text_) : text_;
}

const TextLayout& Text::Layout() const {
    return Layout(node().size());
}

const TextLayout& Text::Layout(Vec2 box) const {
    if (laidOut_.text != text_ || laidOut_.style != style || glm::distance(laidOut_.box, box) > 0.01f) {
        laidOut_ = {text_, style, box};
        layout_ = LayOutText(text_, style, box);
        // Draw compares only the ink, so without this reset it would go on showing the old glyphs.
        texture_.reset();
    }
    return layout_;
}

bool Text::Overflows() const {
    return glm::any(glm::greaterThan(preferredSize(), node().size() + 0.5f));
}

void Text::Bind(Binder& bind) {
    Graphic::Bind(bind);
    bind("text", text_);
    bind("font", style.size);
    bind("shrinkTo", style.shrinkTo);
    bind("lineSpacing", style.lineSpacing);
    bind("bold", style.bold);
    bind("wrap", style.wrap);
    bind("rich", style.rich);
    bind.Alignment("align", style.align);
    bind.Line("outline", outlineWidth, outlineColor);
}

void Text::Draw(Painter& painter, const DrawState& state) {
    const TextLayout& layout = Layout(state.rect.size());
    if (layout.glyphs.empty()) return;

    // The ink is opaque and the alpha goes into the tint at the end, so a fade needs no new
    // texture.
    const TextInk ink{color.WithAlpha(1), outlineColor, outlineWidth, state.pixelsPerUnit, state.grey};
    // The alignment is the share of the free space left before the block: 40 units in a box of 100
    // start at 30 for 0.5.
    const Vec2 blockMin = state.rect.min + (state.rect.size() - layout.size) * style.align;
    const Vec2 margin(TextMarginPixels(ink) / ink.pixelsPerUnit);
    const Vec2 topLeft = blockMin + Vec2(-margin.x, layout.size.y + margin.y);
    // Tested before rasterising, so text outside the clip costs no texture.
    if (!state.toScreen.Bounds({blockMin - margin, blockMin + layout.size + margin}).Overlaps(state.clip))
        return;

    if (!texture_ || ink != ink_) {
        ink_ = ink;
        texture_ = std::make_shared<Texture>(RasteriseText(layout, ink));
    }
    const Vec2 size = texture_->size() / ink.pixelsPerUnit;
    painter.Draw(texture_.get(), {topLeft - Vec2(0, size.y), topLeft + Vec2(size.x, 0)},
                 kWhite.WithAlpha(color.a), state);
}

}  // namespace engine
