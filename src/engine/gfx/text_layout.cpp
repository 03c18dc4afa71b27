/*
 * Turns text with optional tags into positioned glyphs. ParseGlyphs decodes the text once and
 * gives each glyph its style; Arrange then measures the glyphs, cuts them into lines and places
 * them. LayOutText repeats only the second step, on a fresh copy of the glyphs, at ever smaller
 * scales until the block fits or the lower limit is reached. Blanks and line feeds stay in the
 * list while lines are measured and are removed at the end.
 */
#include "engine/gfx/text_layout.h"

#include <algorithm>
#include <charconv>
#include <span>

#include "engine/gfx/display.h"
#include "engine/gfx/fonts.h"
#include "engine/runtime.h"

namespace engine {

namespace {

using Glyph = TextLayout::Glyph;

// In ems. Chinese characters stand in a square whose middle is this far above the baseline.
constexpr float kLineHeight = 1.2f, kLineGap = 0.15f, kMiddleAboveBaseline = 0.37f;
constexpr float kLargestFontSize = 400;
constexpr size_t kMostGlyphs = 4000;

// The tags in force. One that is unknown or malformed is ordinary text.
class Markup {
public:
    // Returns whether the tag was understood. On false nothing has changed, and ParseGlyphs keeps
    // the tag as visible text.
    bool Apply(std::string_view tag) {
        if (tag == "b") return ++bold_, true;
        // Bold is a count, so nested tags need as many closings. Stopping at 0 keeps a stray
        // closing tag from cancelling a later opening one.
        if (tag == "/b") return bold_ = std::max(bold_ - 1, 0), true;
        if (tag == "/color") return Pop(colors_);
        if (tag == "/size") return Pop(sizes_);
        if (tag.starts_with("color=")) {
            const auto color = Color::Parse(tag.substr(6));
            return color && (colors_.push_back(*color), true);
        }
        int size = 0;
        if (!tag.starts_with("size=") ||
            std::from_chars(tag.data() + 5, tag.data() + tag.size(), size).ec != std::errc()) {
            return false;
        }
        sizes_.push_back(std::clamp<float>(size, 1, kLargestFontSize));
        return true;
    }

    Glyph Style(char32_t code, const TextStyle& base) const {
        return {code, sizes_.empty() ? base.size : sizes_.back(), base.bold || bold_ > 0,
                colors_.empty() ? std::nullopt : std::optional(colors_.back())};
    }

private:
    template <class T>
    static bool Pop(std::vector<T>& stack) {
        // A closing tag with nothing to close is still swallowed, not shown.
        if (!stack.empty()) stack.pop_back();
        return true;
    }

    int bold_ = 0;
    std::vector<Color> colors_;
    std::vector<float> sizes_;
};

std::vector<Glyph> ParseGlyphs(std::string_view text, const TextStyle& style) {
    const std::u32string codes = DecodeUtf8(text);
    Markup markup;
    std::vector<Glyph> glyphs;
    for (size_t i = 0; i < codes.size() && glyphs.size() < kMostGlyphs; ++i) {
        // The search stops at the next bracket of either kind, so in "1 < 2 <b>" the first bracket
        // meets another opening one and stays text, while the second starts a tag.
        const size_t end = style.rich && codes[i] == U'<' ? codes.find_first_of(U"<>", i + 1) : codes.npos;
        if (end != codes.npos && codes[end] == U'>' &&
            markup.Apply(EncodeUtf8(codes.substr(i + 1, end - i - 1)))) {
            i = end;
        } else if (codes[i] >= U' ' || codes[i] == U'\n') {
            // Control characters other than the line feed are dropped here.
            glyphs.push_back(markup.Style(codes[i], style));
        }
    }
    return glyphs;
}

// Chinese breaks almost anywhere, but no line starts with a closing mark or ends with an opening one.
bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kClosing = U" ，。、；：？！）】》」』”’…～,.;:?!)]%~";
    constexpr std::u32string_view kOpening = U"（【《「『“‘([¥￥";
    constexpr char32_t kFirstWide = 0x2E80;
    // The space counts as a closing mark, so a break falls after a run of spaces and the next line
    // starts with a visible glyph.
    if (kClosing.find(after) != kClosing.npos || kOpening.find(before) != kOpening.npos) return false;
    return before == U' ' || before >= kFirstWide || after >= kFirstWide;
}

// How many glyphs the first line takes, its line feed included.
size_t LineLength(std::span<const Glyph> glyphs, float width) {
    float used = 0;
    size_t lastBreak = 0;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        if (glyphs[i].code == U'\n') return i + 1;
        if (i > 0 && MayBreakBetween(glyphs[i - 1].code, glyphs[i].code)) lastBreak = i;
        used += glyphs[i].advance;
        // With glyphs 10 wide and a width of 35, "ab cd" overflows at c and yields 3, the space
        // included. Spaces may hang over the edge. A word with no break is cut at i, and since i
        // is above 0 the result is at least 1, which Arrange needs to make progress.
        if (i > 0 && used > width + 0.5f && glyphs[i].code != U' ') return lastBreak > 0 ? lastBreak : i;
    }
    return glyphs.size();
}

TextLayout Arrange(std::vector<Glyph> glyphs, const TextStyle& style, float width, float scale) {
    for (Glyph& glyph : glyphs) {
        glyph.size *= scale;
        glyph.advance = glyph.code == U'\n' ? 0 : GlyphAdvance(glyph.code, glyph.bold) * glyph.size;
    }
    Vec2 size(0);
    float gap = 0;
    for (std::span<Glyph> rest = glyphs; !rest.empty();) {
        const std::span<Glyph> line = rest.first(LineLength(rest, style.wrap ? width : INFINITY));
        rest = rest.subspan(line.size());
        // The line feed counts too, so an empty line keeps the height of its own font size.
        const float em = std::ranges::max(line, {}, &Glyph::size).size;
        // For one line at size 36 the baseline is 0.97 em, or 34.92, below the top, and the line
        // is 43.2 high.
        const float baseline = size.y + gap + em * (kLineHeight / 2 + kMiddleAboveBaseline);
        float pen = 0, lineWidth = 0;
        for (Glyph& glyph : line) {
            glyph.pen = {pen, baseline};
            pen += glyph.advance;
            if (glyph.code > U' ') lineWidth = pen;
        }
        for (Glyph& glyph : line) glyph.pen.x -= lineWidth * style.align.x;
        size = {std::max(size.x, lineWidth), size.y + gap + em * kLineHeight};
        // Added only when another line follows, so the block ends without a gap. A small
        // lineSpacing makes it negative and draws lines together.
        gap = em * ((kLineHeight + kLineGap) * style.lineSpacing - kLineHeight);
    }
    std::erase_if(glyphs, [](const Glyph& glyph) { return glyph.code <= U' '; });
    for (Glyph& glyph : glyphs) glyph.pen.x += size.x * style.align.x;
    return {std::move(glyphs), size};
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box) {
    constexpr float kShrinkStep = 2;
    ++Rt().display().stats.textLayouts;
    const std::vector<Glyph> glyphs = ParseGlyphs(text, style);
    // From 36 down to 31 the sizes tried are 36, 34, 32 and 31. Sizes set by tags shrink in
    // proportion, and the last try is returned even if it does not fit.
    for (float size = style.size;; size = std::max(size - kShrinkStep, style.shrinkTo)) {
        TextLayout layout = Arrange(glyphs, style, box.x, style.size > 0 ? size / style.size : 0);
        const bool fits = glm::all(glm::lessThanEqual(layout.size, box + 0.5f));
        if (fits || style.shrinkTo <= 0 || size <= style.shrinkTo) return layout;
    }
}

std::string StripTags(std::string_view text) {
    std::u32string codes;
    for (const Glyph& glyph : ParseGlyphs(text, {})) codes += glyph.code;
    return EncodeUtf8(codes);
}

}  // namespace engine
