#pragma once

#include "engine/gfx/bitmap.h"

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
};

}  // namespace engine
