/*
 * Makes pixel buffers, exchanges them with SDL surfaces and packs colours into their 32-bit form.
 */
#include "engine/gfx/bitmap.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace engine {

Bitmap::Bitmap(glm::ivec2 wanted, uint32_t fill) : size(glm::clamp(wanted, 1, kLargestSide)) {
    // Room for the clear border that a texture adds, so that it can be made in place.
    pixels.reserve(static_cast<size_t>(size.x + 2) * (size.y + 2));
    pixels.assign(static_cast<size_t>(size.x) * size.y, fill);
}

Bitmap Bitmap::From(SDL_Surface* surface) {
    if (surface && surface->format->palette) {
        // Expanded first, because SDL_ConvertPixels is told only a format and has no palette to
        // look indices up in.
        SDL_Surface* indexed =
            std::exchange(surface, SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
        SDL_FreeSurface(indexed);
    }
    if (!surface) return {};
    Bitmap bitmap({surface->w, surface->h}, 0);
    // The bitmap's sides are clamped, so a larger surface is cropped at the right and bottom
    // instead of overrunning the buffer.
    SDL_ConvertPixels(std::min(bitmap.size.x, surface->w), std::min(bitmap.size.y, surface->h),
                      surface->format->format, surface->pixels, surface->pitch, SDL_PIXELFORMAT_ARGB8888,
                      bitmap.pixels.data(), bitmap.size.x * 4);
    SDL_FreeSurface(surface);
    return bitmap;
}

std::shared_ptr<SDL_Surface> Bitmap::AsSurface() const {
    // The surface borrows the pixels, so the bitmap must outlive it and must not reallocate them
    // meanwhile.
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(row(0)), size.x, size.y, 32, size.x * 4,
                                               SDL_PIXELFORMAT_ARGB8888),
            &SDL_FreeSurface};
}

void Bitmap::TurnGrey() {
    for (uint32_t& pixel : pixels) {
        // The weights add up to 256, so the shift brings the sum back to 0 to 255.
        const uint32_t light =
            ((pixel >> 16 & 255) * 77 + (pixel >> 8 & 255) * 150 + (pixel & 255) * 29) >> 8;
        // Narrows the range to 40 to 231 (white: 40 + 191) and copies it into red, green and blue;
        // alpha stays.
        pixel = (pixel & 0xFF000000) | (40 + light * 3 / 4) * 0x010101;
    }
}

uint32_t Pack(Color color) {
    const auto byte = [](float channel) {
        // The test also fails for NaN, which becomes 0. Otherwise it rounds: 0.5 gives 128.
        return channel > 0 ? static_cast<uint32_t>(std::min(channel, 1.f) * 255 + 0.5f) : 0;
    };
    return byte(color.a) << 24 | byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

}  // namespace engine
