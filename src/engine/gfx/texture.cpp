#include "engine/gfx/texture.h"

#include <SDL.h>

#include "engine/gfx/display.h"
#include "engine/gfx/pixel_rows.h"
#include "engine/runtime.h"

namespace engine {

Texture::Texture(const Bitmap& bitmap) : size_(bitmap.size) {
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
    inMemory_.size = bitmap.size + 2;
    inMemory_.pixels.resize(static_cast<size_t>(inMemory_.size.x) * inMemory_.size.y);
    for (int y = 0; y < bitmap.size.y; ++y)
        PremultiplyRow(inMemory_.row(y + 1) + 1, bitmap.row(y), bitmap.size.x);
}

Texture::~Texture() {
    if (onGpu_) SDL_DestroyTexture(onGpu_);
}

}  // namespace engine
