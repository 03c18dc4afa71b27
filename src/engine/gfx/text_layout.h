#pragma once

// Breaks rich text into lines, in canvas units, so that a text wraps alike on every screen.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct TextStyle {
    float size = 36;
    float shrinkTo = 0;  // when above 0, a text too large for its box gets smaller, down to this size
    float lineSpacing = 1;
    Vec2 align{0.5f};  // 0: left or bottom, 1: right or top
    bool bold = false;
    bool wrap = true;
    bool rich = true;

    bool operator==(const TextStyle&) const = default;
};

struct TextLayout {
    struct Glyph {
        char32_t code;
        float size;
        bool bold;
        std::optional<Color> color;
        float advance = 0;
        Vec2 pen{0};  // on the baseline, from the upper left corner of the block, y down
    };
    std::vector<Glyph> glyphs;
    Vec2 size{0};
};

// How a laid-out text is rasterised.
struct TextInk {
    Color color, outlineColor;
    float outlineWidth = 0;
    float pixelsPerUnit = 0;
    bool grey = false;

    bool operator==(const TextInk&) const = default;
};

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box);
std::string StripTags(std::string_view text);

// Invalid bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace engine
