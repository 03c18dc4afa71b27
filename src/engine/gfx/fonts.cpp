/*
 * Finds two weights of one typeface through Fontconfig, measures their glyphs and turns laid-out
 * text into bitmaps. RasteriseText takes a finished layout, gets a coverage mask for each glyph
 * from the Face of its weight and has Stamp blend it into the bitmap. A Face uses a single font
 * handle for measuring and rendering alike, so calls that depend on size or outline go through
 * Sized first. Advances and masks are cached in the Face. Both faces live in one per-run value,
 * made by OpenFonts or on first use.
 */
#include "engine/gfx/fonts.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <map>
#include <tuple>
#include <unordered_map>

#include "engine/runtime.h"

namespace engine {

namespace {

constexpr const char* kFamily = "Noto Sans CJK SC";
constexpr int kMeasuringPixels = 1000;
constexpr size_t kMostCachedBytes = 4 << 20;

// Each stands within a square of one em, which saves loading it just to measure it.
bool IsIdeograph(char32_t code) {
    return code >= 0x4E00 && code <= 0x9FFF;
}

// The coverage of one glyph, and where its upper left corner lies from the pen.
struct GlyphMask {
    glm::ivec2 offset{0}, size{0};
    std::vector<uint8_t> coverage;
};

// Cuts the empty rows off: the library renders every glyph as high as a line.
GlyphMask Trimmed(const Bitmap& bitmap, glm::ivec2 offset) {
    const auto blank = [&](int y) {
        return std::all_of(bitmap.row(y), bitmap.row(y + 1), [](uint32_t pixel) { return pixel >> 24 == 0; });
    };
    // A blank glyph, or the empty bitmap of a failed rendering, ends with top equal to bottom and
    // gives a mask without coverage.
    int top = 0, bottom = bitmap.size.y;
    while (top < bottom && blank(top)) ++top;
    while (top < bottom && blank(bottom - 1)) --bottom;

    // y counts downwards here, so cutting 5 rows off the top moves an offset of -20 to -15.
    GlyphMask mask{offset + glm::ivec2(0, top), {bitmap.size.x, bottom - top}, {}};
    mask.coverage.resize(static_cast<size_t>(mask.size.x) * mask.size.y);
    std::transform(bitmap.row(top), bitmap.row(bottom), mask.coverage.begin(),
                   [](uint32_t pixel) { return pixel >> 24; });
    return mask;
}

// One weight. A face of this typeface is large, so it is opened once and resized as needed.
class Face {
public:
    Face(FcConfig* config, int weight) {
        FcPattern* wanted = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, kFamily, FC_WEIGHT,
                                           FcTypeInteger, weight, nullptr);
        FcObjectSet* facts = FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr);
        // Listing returns only fonts that fit the pattern, where matching would offer a
        // substitute; a missing family is therefore noticed below.
        FcFontSet* found = FcFontList(config, wanted, facts);
        FcChar8* file = nullptr;
        int index = 0;
        if (found && found->nfont > 0 &&
            FcPatternGetString(found->fonts[0], FC_FILE, 0, &file) == FcResultMatch) {
            FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &index);
            font_.reset(TTF_OpenFontIndex(reinterpret_cast<const char*>(file), pixels_, index));
        }
        // The file name belongs to this set, so the set is freed only once the font is open. The
        // check for failure comes after all three are freed, so that throwing leaks none of them.
        if (found) FcFontSetDestroy(found);
        FcObjectSetDestroy(facts);
        FcPatternDestroy(wanted);
        if (!font_)
            throw StartupError(std::string("the font ") + kFamily + " is missing; install fonts-noto-cjk");
        TTF_SetFontHinting(font_.get(), TTF_HINTING_LIGHT);
    }

    bool Has(char32_t code) const { return TTF_GlyphIsProvided32(font_.get(), code); }

    float Advance(char32_t code) {
        if (IsIdeograph(code)) return 1;
        auto [entry, added] = advances_.try_emplace(code);
        if (added) {
            int advance = 0;
            TTF_GlyphMetrics32(Sized(kMeasuringPixels, 0), code, nullptr, nullptr, nullptr, nullptr,
                               &advance);
            // Stored as a fraction of the em, valid for any size: 600 of 1000 pixels gives 0.6.
            entry->second = static_cast<float>(advance) / kMeasuringPixels;
        }
        return entry->second;
    }

    const GlyphMask& Mask(char32_t code, int pixels, int outline) {
        // Emptied before the lookup, never after it, so the returned mask stays valid until the
        // next call. The cache may thus exceed its limit by one mask.
        if (cachedBytes_ > kMostCachedBytes) {
            masks_.clear();
            cachedBytes_ = 0;
        }
        auto [entry, added] = masks_.try_emplace({code, pixels, outline});
        if (added) {
            int left = 0;
            TTF_Font* font = Sized(pixels, outline);
            if (!IsIdeograph(code)) TTF_GlyphMetrics32(font, code, &left, nullptr, nullptr, nullptr, nullptr);
            const Bitmap bitmap = Bitmap::From(TTF_RenderGlyph32_Blended(font, code, {255, 255, 255, 255}));
            // The reported ascent includes the outline twice.
            const int ascent = TTF_FontAscent(font) - 2 * outline;
            // Only a glyph that reaches left of the pen shifts the mask sideways. With left -2,
            // ascent 30 and outline 3 the corner is (-5, -33) before trimming.
            entry->second = Trimmed(bitmap, glm::ivec2(std::min(left, 0), -ascent) - outline);
            cachedBytes_ += entry->second.coverage.size();
        }
        return entry->second;
    }

private:
    TTF_Font* Sized(int pixels, int outline) {
        // Changing the size or the outline flushes the library's own glyph cache, so neither is
        // set again to the value it has.
        if (pixels != std::exchange(pixels_, pixels)) TTF_SetFontSize(font_.get(), pixels);
        if (outline != TTF_GetFontOutline(font_.get())) TTF_SetFontOutline(font_.get(), outline);
        return font_.get();
    }

    // The size the font handle is set to at present, beginning with the one it is opened at.
    int pixels_ = kMeasuringPixels;
    std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font_{nullptr, &TTF_CloseFont};
    std::unordered_map<char32_t, float> advances_;
    std::map<std::tuple<char32_t, int, int>, GlyphMask> masks_;
    size_t cachedBytes_ = 0;
};

// The order of the members matters: the library starts before the faces open their fonts and, as
// members are destroyed in reverse, quits after they have closed them.
struct Fonts {
    struct Library {
        Library() { TTF_Init(); }
        ~Library() { TTF_Quit(); }
    } library;
    std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config{FcInitLoadConfigAndFonts(),
                                                                 &FcConfigDestroy};
    Face regular{config.get(), FC_WEIGHT_REGULAR};
    Face bold{config.get(), FC_WEIGHT_BOLD};

    Face& face(bool isBold) { return isBold ? bold : regular; }
};

PerRun<Fonts> fonts;

void Stamp(Bitmap& bitmap, const GlyphMask& mask, glm::ivec2 pen, uint32_t color) {
    const glm::ivec2 corner = pen + mask.offset;
    // Clips the mask to the bitmap: a corner at x = -3 starts at mask column 3. A mask wholly
    // outside leaves the loops nothing to do.
    const glm::ivec2 from = glm::max(-corner, 0), to = glm::min(mask.size, bitmap.size - corner);
    for (int y = from.y; y < to.y; ++y) {
        const uint8_t* coverage = mask.coverage.data() + y * mask.size.x;
        uint32_t* row = bitmap.row(corner.y + y);
        for (int x = from.x; x < to.x; ++x) {
            const uint32_t over = coverage[x] * (color >> 24) / 255;
            if (over == 0) continue;
            uint32_t& pixel = row[corner.x + x];
            // Blending with straight alpha: coverage 128 of an opaque colour over an opaque pixel
            // gives over 128, under 127 and alpha 255. As over is at least 1 here, the division by
            // alpha is sound.
            const uint32_t under = (pixel >> 24) * (255 - over) / 255, alpha = over + under;
            const auto mixed = [&](int shift) {
                return ((color >> shift & 255) * over + (pixel >> shift & 255) * under) / alpha << shift;
            };
            // When nothing shows from beneath, the colour is taken exactly, without rounding.
            pixel = alpha << 24 | (under == 0 ? color & 0xFFFFFF : mixed(16) | mixed(8) | mixed(0));
        }
    }
}

int OutlinePixels(const TextInk& ink) {
    // A wanted outline never rounds away: width 1 at 0.3 pixels per unit still gives 1 pixel.
    return ink.outlineWidth > 0 ? std::max(1L, std::lround(ink.outlineWidth * ink.pixelsPerUnit)) : 0;
}

}  // namespace

void OpenFonts() {
    *fonts;
}

bool HasGlyph(char32_t code) {
    return fonts->regular.Has(code);
}

float GlyphAdvance(char32_t code, bool bold) {
    return fonts->face(bold).Advance(code);
}

int TextMarginPixels(const TextInk& ink) {
    // RasteriseText leaves this much on each side, so the layout's origin lies this far in from
    // the bitmap's upper left corner.
    return OutlinePixels(ink) + 3;
}

Bitmap RasteriseText(const TextLayout& layout, const TextInk& ink) {
    const int margin = TextMarginPixels(ink), outline = OutlinePixels(ink);
    // Clear pixels keep the colour of the edge, or smooth scaling would draw a dark fringe.
    Bitmap bitmap(glm::ivec2(glm::ceil(layout.size * ink.pixelsPerUnit)) + 2 * margin,
                  Pack((outline > 0 ? ink.outlineColor : ink.color).WithAlpha(0)));
    const auto stampAll = [&](int width) {
        for (const TextLayout::Glyph& glyph : layout.glyphs) {
            // Masks are cached by whole pixel sizes, and tiny text is kept at 1 pixel or more.
            const int pixels = std::max(1L, std::lround(glyph.size * ink.pixelsPerUnit));
            Stamp(bitmap, fonts->face(glyph.bold).Mask(glyph.code, pixels, width),
                  glm::ivec2(glm::round(glyph.pen * ink.pixelsPerUnit)) + margin,
                  Pack(width > 0 ? ink.outlineColor : glyph.color.value_or(ink.color)));
        }
    };
    // All outlines go down before any fill, or a glyph's outline would cover part of its
    // neighbour.
    if (outline > 0) stampAll(outline);
    stampAll(0);
    // Done last, so that the outline and glyphs with a colour of their own turn grey too.
    if (ink.grey) bitmap.TurnGrey();
    return bitmap;
}

}  // namespace engine
