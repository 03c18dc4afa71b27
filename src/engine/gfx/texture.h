#pragma once

#include "engine/gfx/pixel_rows.h"

struct SDL_Texture;

namespace engine {

// A picture in the form that the display's painter draws from.
class Texture {
public:
    explicit Texture(Bitmap bitmap);
    Texture(const Texture&) = delete;
    ~Texture();

    Vec2 size() const { return size_; }  // in pixels

private:
    friend class GpuPainter;
    friend class SoftwarePainter;

    Vec2 size_;
    SDL_Texture* onGpu_ = nullptr;
    Bitmap inMemory_;  // premultiplied, within a clear border one pixel wide
    // In its place, for a picture in shades of grey, such as a glow to be tinted: the same in half the
    // memory.
    GreyPixels grey_;
};

}  // namespace engine
