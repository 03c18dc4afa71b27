/*
 * Converts, blends and samples rows of 32-bit pixels, four at a time, with the compiler's vector
 * types. Pixels are split into 16-bit channels, weighted and joined again. ChangeRow drives the
 * operations that work in place on a target, and SampleTexels does the smooth reading for both
 * full and grey sources. Blending and sampling expect premultiplied pixels, which PremultiplyRow
 * produces. GreyPixels halves the storage where a picture allows it.
 */
#include "engine/gfx/pixel_rows.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

constexpr int kWidth = 4;
constexpr uint32_t kOpaque = 0xFF000000;

using Pixels [[gnu::vector_size(16)]] = uint32_t;
using PixelPairs [[gnu::vector_size(16)]] = uint64_t;
using Lanes [[gnu::vector_size(16)]] = uint16_t;

// Each channel in 16 bits, which leaves room to multiply it by a weight from 0 to 256.
struct Channels {
    Lanes redBlue, alphaGreen;
};

// A 16-bit lane holds green above blue, or alpha above red. The mask keeps the lower byte of each
// and the shift the upper one.
Channels Split(Pixels pixels) {
    return {Lanes(pixels) & 0xFF, Lanes(pixels) >> 8};
}

// Copies a pixel's weight into both of its lanes, so that its four channels are scaled alike.
Channels ForAllChannels(Pixels weights) {
    return {Lanes(weights | weights << 16), Lanes(weights | weights << 16)};
}

// The largest product, 255 * 256 = 65280, still fits 16 bits. Red and blue are shifted down into
// place, while alpha and green already stand in the upper byte and are only masked.
Pixels Weighted(Pixels pixels, const Channels& weights) {
    const Channels channels = Split(pixels);
    return Pixels((channels.redBlue * weights.redBlue) >> 8 |
                  ((channels.alphaGreen * weights.alphaGreen) & 0xFF00));
}

// The weights add up to 256, so the sum cannot exceed 65280 either.
Channels Mix(const Channels& from, const Channels& to, Lanes weight) {
    return {(from.redBlue * (256 - weight) + to.redBlue * weight) >> 8,
            (from.alphaGreen * (256 - weight) + to.alphaGreen * weight) >> 8};
}

// From 0 to 256.
Pixels Opacity(Pixels pixels) {
    // Adding the top bit turns 255 into 256, so that an opaque pixel keeps its exact value after
    // the shift by 8. 128 becomes 129, and 127 stays.
    return (pixels >> 24) + (pixels >> 31);
}

// Calls `change` with each four pixels of the source and of the target; the last few are padded.
template <class Change>
void ChangeRow(uint32_t* target, const uint32_t* source, int count, Change change) {
    // Copying only `bytes` lets the tail go pixel by pixel without touching memory past the row;
    // the unused lanes are zero.
    const auto step = [&](int at, size_t bytes) {
        Pixels from{}, to{};
        std::memcpy(&from, source + at, bytes);
        std::memcpy(&to, target + at, bytes);
        to = change(from, to);
        std::memcpy(target + at, &to, bytes);
    };
    int at = 0;
    for (; at + kWidth <= count; at += kWidth) step(at, sizeof(Pixels));
    for (; at < count; ++at) step(at, sizeof(uint32_t));
}

// Relies on `above` being premultiplied, with no channel above its alpha. With alpha 100, a
// channel is at most 100 + (255 * 156 >> 8) = 255; a larger one could carry into its neighbour.
Pixels Over(Pixels above, Pixels below) {
    return above + Weighted(below, ForAllChannels(256 - Opacity(above)));
}

}  // namespace

void PremultiplyRow(uint32_t* target, const uint32_t* source, int count) {
    ChangeRow(target, source, count, [](Pixels pixels, Pixels) {
        // Alpha is set to 255 first, or it would be multiplied by itself. An alpha of 128 then
        // comes back as 255 * 129 >> 8 = 128.
        return Weighted(pixels | kOpaque, ForAllChannels(Opacity(pixels)));
    });
}

void BlendRow(uint32_t* target, const uint32_t* source, int count, Color tint) {
    if (tint == kWhite)
        return ChangeRow(target, source, count,
                         [](Pixels above, Pixels below) { return Over(above, below); });

    // The tint is premultiplied as well, since its alpha must fade the colour channels along with
    // the opacity.
    const Channels bytes =
        Split(Pixels{} + Pack({tint.r * tint.a, tint.g * tint.a, tint.b * tint.a, tint.a}));
    // Stretches 0 to 255 into 0 to 256, as Opacity does, so a full channel changes nothing.
    const Channels weights{bytes.redBlue + (bytes.redBlue >> 7), bytes.alphaGreen + (bytes.alphaGreen >> 7)};
    ChangeRow(target, source, count,
              [weights](Pixels above, Pixels below) { return Over(Weighted(above, weights), below); });
}

namespace {

// For example, 0x8040 becomes 0x80404040.
uint32_t Expanded(uint16_t value) {
    return uint32_t{value} >> 8 << 24 | (value & 0xFFu) * 0x010101u;
}

// `Texel` is a premultiplied pixel, or the opacity and value of a grey one.
template <class Texel>
void SampleTexels(uint32_t* target, const Texel* pixels, glm::ivec2 size, Vec2 first, Vec2 last, int count) {
    // In 16.16 fixed point, from the middle of the first pixel. Both ends are inside, so every point between
    // is.
    const auto fixed = [&](Vec2 point) {
        // Leaves room for the neighbour to the right and below: with a size of 10 the whole part
        // is at most 8, and its neighbour 9 exists. The source must therefore be at least 2 pixels
        // a side, and less than 32768 for the fixed point to fit.
        const glm::ivec2 most = (size - 1) * 65536 - 1;
        return glm::min(glm::ivec2(glm::clamp(point - 0.5f, Vec2(0), Vec2(size)) * 65536.f), most);
    };
    // The step is rounded towards zero, so the points do not run past the last one. A single point
    // gets a divisor of 1.
    const glm::ivec2 start = fixed(first), step = (fixed(last) - start) / std::max(count - 1, 1);
    const size_t pitch = size.x;

    for (int at = 0; at < count; at += kWidth) {
        // In an incomplete last group the spare lanes repeat its first point, so they read valid
        // pixels. With three left the offsets are 0, 1, 2, 0. All four lanes are still written.
        const Pixels index = at + kWidth <= count
                                 ? Pixels{0, 1, 2, 3} + at
                                 : Pixels{0, uint32_t(at + 1 < count), uint32_t(at + 2 < count) * 2, 0} + at;
        // Unsigned arithmetic wraps around, so a negative step, as in a mirrored picture, comes
        // out right.
        const Pixels x = start.x + index * step.x, y = start.y + index * step.y;
        const Texel* corner[kWidth];
        for (int lane = 0; lane < kWidth; ++lane)
            corner[lane] = pixels + (y[lane] >> 16) * pitch + (x[lane] >> 16);

        // The upper eight bits of the fraction are the weight of the right or lower neighbour.
        const Lanes across = ForAllChannels(x >> 8 & 0xFF).redBlue,
                    down = ForAllChannels(y >> 8 & 0xFF).redBlue;
        const auto mixedRow = [&](size_t offset) {
            const auto pair = [&](int lane) {
                uint64_t both = 0;
                if constexpr (sizeof(Texel) == sizeof(uint32_t)) {
                    // One read fetches a pixel and its right neighbour together.
                    std::memcpy(&both, corner[lane] + offset, sizeof both);
                } else {
                    both = Expanded(corner[lane][offset]) | uint64_t{Expanded(corner[lane][offset + 1])}
                                                                << 32;
                }
                return both;
            };
            const Pixels low = Pixels(PixelPairs{pair(0), pair(1)}),
                         high = Pixels(PixelPairs{pair(2), pair(3)});
            // Lanes 0, 2, 4 and 6 are the left pixels of the four pairs, the odd ones the right.
            return Mix(Split(__builtin_shuffle(low, high, Pixels{0, 2, 4, 6})),
                       Split(__builtin_shuffle(low, high, Pixels{1, 3, 5, 7})), across);
        };
        const Channels mixed = Mix(mixedRow(0), mixedRow(pitch), down);
        const Lanes joined = mixed.redBlue | mixed.alphaGreen << 8;
        std::memcpy(target + at, &joined, sizeof joined);
    }
}

}  // namespace

void SampleRow(uint32_t* target, const Bitmap& source, Vec2 first, Vec2 last, int count) {
    SampleTexels(target, source.pixels.data(), source.size, first, last, count);
}

void SampleRow(uint32_t* target, const GreyPixels& source, Vec2 first, Vec2 last, int count) {
    SampleTexels(target, source.values.data(), source.size, first, last, count);
}

void ExpandGreyRow(uint32_t* target, const uint16_t* source, int count) {
    using Values [[gnu::vector_size(8)]] = uint16_t;
    int at = 0;
    for (; at + kWidth <= count; at += kWidth) {
        Values values;
        std::memcpy(&values, source + at, sizeof values);
        const Pixels wide = __builtin_convertvector(values, Pixels);
        const Pixels pixels = (wide >> 8) << 24 | (wide & 0xFF) * 0x010101u;
        std::memcpy(target + at, &pixels, sizeof pixels);
    }
    for (; at < count; ++at) target[at] = Expanded(source[at]);
}

GreyPixels GreyPixels::From(const Bitmap& premultiplied) {
    const auto packed = [](uint32_t pixel) {
        return static_cast<uint16_t>((pixel >> 16 & 0xFF00) | (pixel & 0xFF));
    };
    // Packing keeps alpha and blue, so a pixel survives the round trip only if red and green equal
    // blue.
    const bool grey = std::ranges::all_of(premultiplied.pixels,
                                          [&](uint32_t pixel) { return pixel == Expanded(packed(pixel)); });
    if (!grey) return {};
    GreyPixels result{premultiplied.size, std::vector<uint16_t>(premultiplied.pixels.size())};
    std::ranges::transform(premultiplied.pixels, result.values.begin(), packed);
    return result;
}

}  // namespace engine
