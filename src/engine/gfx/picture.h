#pragma once

// What a sprite shows, and the cache of its textures.

#include <array>
#include <string>
#include <variant>

#include "engine/gfx/bitmap.h"
#include "engine/gfx/sprite.h"

namespace engine {

class Texture;
struct DrawState;

struct Picture {
    struct Drawing {
        std::string viewBox;
        std::string shapes;                         // the SVG inside the root element
        std::optional<std::array<float, 4>> slice;  // left, top, right, bottom
        int detail = 0;  // above 0: a soft drawing, which needs no more pixels than this a side
    };

    std::string name;
    Vec2 size;
    std::variant<Drawing, Sprite::Box, Bitmap> content;
};

Bitmap Rasterise(const Picture& picture, glm::ivec2 pixels, float pixelsPerUnit);

// Starts to rasterise, on another thread, what SpriteTexture will be asked for.
void RequestSpriteTexture(const Sprite& sprite, Vec2 size, const DrawState& state);
// The sprite at that size in canvas units. Valid until the end of the current drawing.
const Texture& SpriteTexture(const Sprite& sprite, Vec2 size, const DrawState& state);
// Call after drawing: drops the textures longest unused when the cache has grown too large.
void TrimSpriteTextures();

}  // namespace engine
