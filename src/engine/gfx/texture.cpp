#include "engine/gfx/texture.h"

#include <SDL.h>

#include <algorithm>

#include "engine/gfx/display.h"
#include "engine/gfx/pixel_rows.h"
#include "engine/runtime.h"

namespace engine {

Texture::Texture(Bitmap bitmap) : size_(bitmap.size) {
    Display& display = Rt().display();
    ++display.stats.texturesMade;
    if (SDL_Renderer* renderer = display.gpuRenderer()) {
        onGpu_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                   bitmap.size.x, bitmap.size.y);
        SDL_UpdateTexture(onGpu_, nullptr, bitmap.pixels.data(), bitmap.size.x * 4);
        SDL_SetTextureBlendMode(onGpu_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(onGpu_, SDL_ScaleModeLinear);
        return;
    }
    // In place, because a second copy of a picture the size of the screen would double the peak memory.
    const glm::ivec2 inner = bitmap.size;
    inMemory_ = std::move(bitmap);
    inMemory_.size = inner + 2;
    inMemory_.pixels.resize(static_cast<size_t>(inMemory_.size.x) * inMemory_.size.y);
    // From the bottom up: each row moves further along than its own length, onto rows already moved.
    for (int y = inner.y - 1; y >= 0; --y)
        PremultiplyRow(inMemory_.row(y + 1) + 1, inMemory_.pixels.data() + static_cast<size_t>(y) * inner.x,
                       inner.x);
    std::fill_n(inMemory_.row(0), inMemory_.size.x, 0);
    std::fill_n(inMemory_.row(inner.y + 1), inMemory_.size.x, 0);
    for (int y = 1; y <= inner.y; ++y) inMemory_.row(y)[0] = inMemory_.row(y)[inner.x + 1] = 0;
    grey_ = GreyPixels::From(inMemory_);
    if (!grey_.values.empty()) inMemory_ = {};
}

Texture::~Texture() {
    if (onGpu_) SDL_DestroyTexture(onGpu_);
}

}  // namespace engine
