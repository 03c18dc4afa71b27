#pragma once

// The game's one typeface, in two weights.

#include "engine/gfx/bitmap.h"
#include "engine/gfx/text_layout.h"

namespace engine {

// Throws StartupError when the typeface is not installed.
void OpenFonts();

bool HasGlyph(char32_t code);
float GlyphAdvance(char32_t code, bool bold);  // in ems

// The bitmap holds the layout's block with this margin on every side.
int TextMarginPixels(const TextInk& ink);
Bitmap RasteriseText(const TextLayout& layout, const TextInk& ink);

}  // namespace engine
