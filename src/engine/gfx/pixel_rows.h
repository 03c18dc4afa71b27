#pragma once

// The inner loops of drawing without a graphics card. They work on four pixels at a time.

#include "engine/gfx/bitmap.h"

namespace engine {

// Premultiplied pixels whose red, green and blue are equal, each as its opacity and that one value.
struct GreyPixels {
    glm::ivec2 size{0};
    std::vector<uint16_t> values;

    const uint16_t* row(int y) const { return values.data() + static_cast<size_t>(y) * size.x; }
    // Empty unless every pixel is grey.
    static GreyPixels From(const Bitmap& premultiplied);
};

void PremultiplyRow(uint32_t* target, const uint32_t* source, int count);
// Back to premultiplied pixels.
void ExpandGreyRow(uint32_t* target, const uint16_t* source, int count);
// Lays premultiplied pixels, tinted, over the target.
void BlendRow(uint32_t* target, const uint32_t* source, int count, Color tint);
// Reads smoothly at evenly spaced points from `first` to `last`, in pixels of the source. Points outside it
// are moved inside. The target needs room for three pixels more than the count.
void SampleRow(uint32_t* target, const Bitmap& source, Vec2 first, Vec2 last, int count);
void SampleRow(uint32_t* target, const GreyPixels& source, Vec2 first, Vec2 last, int count);

}  // namespace engine
