#pragma once

#include "engine/gfx/bitmap.h"
#include "engine/ui/visible_nodes.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

struct Mesh;

class Texture {
public:
    explicit Texture(const Bitmap& bitmap);
    Texture(const Texture&) = delete;
    ~Texture();

    Vec2 size() const { return size_; }  // in pixels

private:
    friend class Painter;
    SDL_Texture* texture_;
    Vec2 size_;
};

// Draws in a node's local space. Without a texture, a shape is filled with the colour; with one, it is
// tinted.
class Painter {
public:
    Painter(SDL_Renderer* renderer, Vec2 screenSize) : renderer_(renderer), screenSize_(screenSize) {}

    // `part` is what to draw of the rectangle, in shares of it.
    void Draw(const Texture* texture, const Rect& rect, Color color, const DrawState& state,
              const Rect& part = {Vec2(0), Vec2(1)});
    void DrawMesh(const Texture* texture, const Mesh& mesh, Color color, const DrawState& state);

private:
    void Clip(const Rect& clip);
    Vec2 Flipped(Vec2 pixels) const { return {pixels.x, screenSize_.y - pixels.y}; }

    SDL_Renderer* renderer_;
    Vec2 screenSize_;
    Rect clip_;
};

}  // namespace engine
