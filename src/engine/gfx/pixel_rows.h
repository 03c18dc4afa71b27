#pragma once

// The inner loops of drawing without a graphics card. They work on four pixels at a time.

#include "engine/gfx/bitmap.h"

namespace engine {

void PremultiplyRow(uint32_t* target, const uint32_t* source, int count);
// Lays premultiplied pixels, tinted, over the target.
void BlendRow(uint32_t* target, const uint32_t* source, int count, Color tint);
// Reads smoothly at evenly spaced points from `first` to `last`, in pixels of the source. Points outside it
// are moved inside. The target needs room for three pixels more than the count.
void SampleRow(uint32_t* target, const Bitmap& source, Vec2 first, Vec2 last, int count);

}  // namespace engine
