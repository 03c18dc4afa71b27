/*
 * Sends painter operations to an SDL renderer as geometry. Clear begins a frame and sets the blend
 * mode for later untextured shapes. Copy turns its pixel rectangle into four corners and passes
 * them to Fill, which submits the triangles under the paint's clip.
 */
#include <SDL.h>

#include "engine/gfx/painter.h"

namespace engine {

namespace {

SDL_Color ToSdl(Color color) {
    const uint32_t packed = Pack(color);
    return {static_cast<Uint8>(packed >> 16), static_cast<Uint8>(packed >> 8), static_cast<Uint8>(packed),
            static_cast<Uint8>(packed >> 24)};
}

}  // namespace

void GpuPainter::Clear(Color color) {
    const SDL_Color bytes = ToSdl(color);
    SDL_SetRenderDrawColor(renderer_, bytes.r, bytes.g, bytes.b, bytes.a);
    // SDL_RenderClear ignores this mode. It matters to geometry without a texture, which blends by
    // the renderer's setting.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderClear(renderer_);
}

void GpuPainter::Copy(const Area& target, glm::ivec2 texel, const Paint& paint) {
    const auto corner = [&](int x, int y) {
        // Texels advance one for one with pixels: with a target from 10 to 14 and texel 3, x = 14
        // gives texel 7.
        return Corner{Vec2(x, y), texel + glm::ivec2(x, y) - target.min};
    };
    const Corner corners[] = {corner(target.min.x, target.min.y), corner(target.max.x, target.min.y),
                              corner(target.max.x, target.max.y), corner(target.min.x, target.max.y)};
    Fill(corners, paint);
}

void GpuPainter::Fill(std::span<const Corner> corners, const Paint& paint) {
    constexpr int kFan[] = {0, 1, 2, 0, 2, 3};
    const glm::ivec2 clipSize = paint.clip.max - paint.clip.min;
    const SDL_Rect clip{paint.clip.min.x, paint.clip.min.y, clipSize.x, clipSize.y};
    if (SDL_RectEmpty(&clip)) return;

    // Room for four corners at most; the fan below also needs them in order around a convex shape.
    SDL_Vertex vertices[4]{};
    const int count = static_cast<int>(corners.size());
    for (int i = 0; i < count; ++i) {
        const Vec2 uv =
            paint.texture ? glm::clamp(corners[i].texel / paint.texture->size(), 0.f, 1.f) : Vec2(0);
        vertices[i] = {{corners[i].pixel.x, corners[i].pixel.y}, ToSdl(paint.color), {uv.x, uv.y}};
    }
    SDL_RenderSetClipRect(renderer_, &clip);
    // Three corners give 3 indices, the fan's first triangle; four give all 6.
    SDL_RenderGeometry(renderer_, paint.texture ? paint.texture->onGpu_ : nullptr, vertices, count, kFan,
                       (count - 2) * 3);
}

}  // namespace engine
