/*
 * Rasterises pictures (SVG drawings, rounded boxes and bitmaps) at the size they are shown, and
 * caches the textures. RequestSpriteTexture and SpriteTexture both go through EntryFor, which
 * starts the work when a key is first seen. SpriteTexture then waits for the pixels and makes the
 * texture from them. TrimSpriteTextures ends a drawing: it drops old entries and advances the
 * counter by which entries record their last use.
 */
#include "engine/gfx/picture.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <future>
#include <map>

#include "engine/gfx/painter.h"
#include "engine/runtime.h"

namespace engine {

namespace {

// What the cache may hold beyond the pictures of the latest frame: about eight screens at half the canvas's
// size. Counted in bytes rather than in screens, so that a larger screen does not make it keep more pictures
// than it draws.
constexpr float kCachedBytes = 16 << 20;

Bitmap RasteriseSvg(const Picture::Drawing& drawing, glm::ivec2 pixels) {
    const std::string svg =
        fmt::format("<svg width='{}' height='{}' viewBox='{}' preserveAspectRatio='none'>{}</svg>", pixels.x,
                    pixels.y, drawing.viewBox, drawing.shapes);
    // The stream reads straight from `svg`, which must therefore outlive the load. The loader
    // leaves the stream open, so it is closed here.
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    Bitmap bitmap = Bitmap::From(IMG_LoadSVG_RW(source));
    SDL_RWclose(source);
    // Not a conditional expression, which would copy the pixels.
    if (bitmap.pixels.empty()) return Bitmap(pixels, 0);
    return bitmap;
}

// For each pixel along an axis of the result, the source pixel: the ends are kept and the middle is
// stretched.
std::vector<int> SliceAxis(int length, int sourceLength, float before, float after) {
    // Each end gets at most half the length, so head and tail cannot overlap.
    const int head = std::min<int>(before, length / 2), tail = std::min<int>(after, length / 2);
    std::vector<int> source(length);
    for (int i = 0; i < length; ++i) {
        if (i < head) {
            source[i] = i;
        } else if (i >= length - tail) {
            // Counted back from the end: for length 100, source length 40 and borders of 10, pixel
            // 95 reads source pixel 35.
            source[i] = sourceLength - (length - i);
        } else {
            // With the same numbers, pixel 50 reads 10 + int(40.5 * 20 / 80) = 20. The divisor is
            // above zero, since this branch is reached only when pixels lie between head and tail.
            source[i] = head + static_cast<int>((i - head + 0.5f) * (sourceLength - head - tail) /
                                                (length - head - tail));
        }
        // Keeps the index valid when rounding has left the source shorter than its borders.
        source[i] = std::clamp(source[i], 0, sourceLength - 1);
    }
    return source;
}

Bitmap RasteriseSliced(const Picture& picture, const Picture::Drawing& drawing, glm::ivec2 pixels,
                       float scale) {
    const auto [left, top, right, bottom] = *drawing.slice;
    // An axis with no borders scales freely. Elsewhere the whole drawing shrinks until its borders fit.
    const Vec2 borders(left + right, top + bottom);
    // Borders of 20 + 20 units at scale 1 do not fit into 30 pixels, so the scale falls to 0.75.
    // The floor of 1 avoids dividing by zero borders.
    for (int axis : {0, 1}) scale = std::min(scale, pixels[axis] / std::max(borders[axis], 1.f));
    glm::ivec2 natural = glm::max(glm::round(picture.size * scale), 1.f);
    for (int axis : {0, 1}) {
        // Drawn at its final length, so SliceAxis maps this axis one to one and loses no
        // sharpness.
        if (borders[axis] == 0) natural[axis] = pixels[axis];
    }
    const Bitmap source = RasteriseSvg(drawing, natural);

    const std::vector<int> columns = SliceAxis(pixels.x, source.size.x, left * scale, right * scale);
    const std::vector<int> rows = SliceAxis(pixels.y, source.size.y, top * scale, bottom * scale);
    Bitmap bitmap(pixels, 0);
    for (int y = 0; y < pixels.y; ++y) {
        std::ranges::transform(columns, bitmap.row(y),
                               [from = source.row(rows[y])](int x) { return from[x]; });
    }
    return bitmap;
}

Bitmap RasteriseBox(const Sprite::Box& box, glm::ivec2 pixels, float scale) {
    const Vec2 half = Vec2(pixels) * 0.5f;
    const float radius = std::min({box.radius * scale, half.x, half.y}), stroke = box.strokeWidth * scale;
    // Columns from `edge` inwards share one colour per row, so they are shaded once. The 2 extra
    // pixels leave room for the soft edges of corner and stroke.
    const int edge = std::min<int>(std::max(radius, stroke) + 2, pixels.x / 2);
    Bitmap bitmap(pixels, 0);
    for (int y = 0; y < pixels.y; ++y) {
        const Color inside = Color::Lerp(box.top, box.bottom, (y + 0.5f) / pixels.y);
        const auto shade = [&](int x) {
            // `past` measures from the centre of the nearest rounded corner, and `depth` is the
            // distance inwards from the outline. In a 20 by 20 box with radius 4, pixel (0, 10)
            // has past.x = 3.5 and depth 0.5, which makes it fully covered.
            const Vec2 past = glm::abs(Vec2(x, y) + 0.5f - half) - half + radius;
            const float depth =
                radius - glm::length(glm::max(past, 0.f)) - std::min(std::max(past.x, past.y), 0.f);
            // The outer `stroke` pixels take the stroke's colour, and the change to the inside is
            // spread over one pixel.
            const Color color =
                stroke > 0 ? Color::Lerp(box.stroke, inside, glm::clamp(depth - stroke + 0.5f, 0.f, 1.f))
                           : inside;
            return Pack(color.WithAlpha(color.a * glm::clamp(depth + 0.5f, 0.f, 1.f)));
        };
        uint32_t* row = bitmap.row(y);
        std::fill(row + edge, row + pixels.x - edge, shade(edge));
        for (int x = 0; x < edge; ++x) row[x] = row[pixels.x - 1 - x] = shade(x);
    }
    return bitmap;
}

Bitmap Resized(const Bitmap& source, glm::ivec2 pixels) {
    Bitmap bitmap(pixels, 0);
    SDL_SoftStretchLinear(source.AsSurface().get(), nullptr, bitmap.AsSurface().get(), nullptr);
    return bitmap;
}

struct TextureCache {
    // The picture, the size in pixels, the pixels per unit and whether it is grey.
    using Key = std::tuple<std::shared_ptr<const Picture>, int, int, float, bool>;
    // `pixels` stays 0 until EntryFor has set the entry up. `pending` is read once, to make
    // `texture`.
    struct Entry {
        std::future<Bitmap> pending;
        std::unique_ptr<Texture> texture;
        float pixels = 0;
        int64_t lastUse = 0;
    };
    std::map<Key, Entry> entries;
    int64_t drawing = 0;
    // The sum of `pixels` over the entries; adding or erasing an entry must keep it so.
    float pixels = 0;
};

PerRun<TextureCache> cache;

TextureCache::Entry& EntryFor(const Sprite& sprite, Vec2 size, const DrawState& state) {
    // Smaller pictures are done sooner than a thread is started.
    constexpr float kPixelsWorthAThread = 64 * 64;
    const glm::ivec2 pixels =
        glm::clamp(glm::round(size * state.pixelsPerUnit), 1.f, float{Bitmap::kLargestSide});
    // Creates an empty entry for a new key. References into a std::map survive later insertions,
    // so callers may hold on to theirs.
    TextureCache::Entry& entry =
        cache->entries[{sprite.picture(), pixels.x, pixels.y, state.pixelsPerUnit, state.grey}];
    entry.lastUse = cache->drawing;
    if (entry.pixels > 0) return entry;

    entry.pixels = static_cast<float>(pixels.x * pixels.y);
    cache->pixels += entry.pixels;
    // Up to 4096 pixels, the work waits until SpriteTexture asks for it and runs on that thread.
    // Above that, the library may start a thread or defer.
    const auto when = entry.pixels > kPixelsWorthAThread ? std::launch::async | std::launch::deferred
                                                         : std::launch::deferred;
    // The task captures its inputs by value, because it may run after `sprite` and `state` are
    // gone.
    entry.pending = std::async(
        when, [picture = sprite.picture(), pixels, scale = state.pixelsPerUnit, grey = state.grey] {
            Bitmap bitmap = Rasterise(*picture, pixels, scale);
            if (grey) bitmap.TurnGrey();
            return bitmap;
        });
    return entry;
}

}  // namespace

Bitmap Rasterise(const Picture& picture, glm::ivec2 pixels, float pixelsPerUnit) {
    if (const auto* box = std::get_if<Sprite::Box>(&picture.content))
        return RasteriseBox(*box, pixels, pixelsPerUnit);
    if (const auto* bitmap = std::get_if<Bitmap>(&picture.content)) return Resized(*bitmap, pixels);
    const auto& drawing = std::get<Picture::Drawing>(picture.content);
    if (drawing.slice) return RasteriseSliced(picture, drawing, pixels, pixelsPerUnit);
    // With a detail of 64, a picture of 300 by 40 pixels is drawn at 64 by 40 and then stretched.
    const glm::ivec2 enough = drawing.detail > 0 ? glm::min(pixels, drawing.detail) : pixels;
    return enough == pixels ? RasteriseSvg(drawing, pixels) : Resized(RasteriseSvg(drawing, enough), pixels);
}

void RequestSpriteTexture(const Sprite& sprite, Vec2 size, const DrawState& state) {
    EntryFor(sprite, size, state);
}

const Texture& SpriteTexture(const Sprite& sprite, Vec2 size, const DrawState& state) {
    TextureCache::Entry& entry = EntryFor(sprite, size, state);
    // Blocks until the pixels are ready, or does deferred work now. A future can be read only
    // once, hence the test.
    if (!entry.texture) entry.texture = std::make_unique<Texture>(entry.pending.get());
    return *entry.texture;
}

void TrimSpriteTextures() {
    while (!cache->entries.empty() && cache->pixels * sizeof(uint32_t) > kCachedBytes) {
        const auto oldest = std::ranges::min_element(cache->entries, {},
                                                     [](const auto& entry) { return entry.second.lastUse; });
        // If even the oldest entry belongs to this drawing, they all do, and they stay although
        // the limit is exceeded.
        if (oldest->second.lastUse == cache->drawing) break;
        cache->pixels -= oldest->second.pixels;
        // Erasing an entry whose task is still running on a thread waits for that task.
        cache->entries.erase(oldest);
    }
    // Must follow the loop, which recognises this drawing's entries by the old number.
    ++cache->drawing;
}

}  // namespace engine
