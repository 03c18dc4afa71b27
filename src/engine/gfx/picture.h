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
    };

    std::string name;
    Vec2 size;
    std::variant<Drawing, Sprite::Box, Bitmap> content;
};

Bitmap Rasterise(const Picture& picture, glm::ivec2 pixels, float pixelsPerUnit);

// The sprite at that size in canvas units. Valid until the end of the current drawing.
const Texture& SpriteTexture(const Sprite& sprite, Vec2 size, const DrawState& state);
// Call after drawing: drops the textures longest unused when the cache has grown too large.
void TrimSpriteTextures();

}  // namespace engine
