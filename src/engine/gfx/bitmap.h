#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"

struct SDL_Surface;

namespace engine {

// Pixels in memory, top row first, as 0xAARRGGBB with straight alpha.
struct Bitmap {
    static constexpr int kLargestSide = 4096;

    Bitmap() = default;
    Bitmap(glm::ivec2 wanted, uint32_t fill);  // each side is brought within 1 and kLargestSide
    // Takes over and frees the surface; empty for null.
    static Bitmap From(SDL_Surface* surface);
    // A view of these pixels, not a copy.
    std::shared_ptr<SDL_Surface> AsSurface() const;

    uint32_t* row(int y) { return pixels.data() + static_cast<size_t>(y) * size.x; }
    const uint32_t* row(int y) const { return pixels.data() + static_cast<size_t>(y) * size.x; }
    // The look of what is disabled.
    void TurnGrey();

    glm::ivec2 size{0};
    std::vector<uint32_t> pixels;
};

uint32_t Pack(Color color);

}  // namespace engine
