#pragma once

#include <span>

#include "engine/gfx/texture.h"
#include "engine/ui/visible_nodes.h"

struct SDL_Renderer;

namespace engine {

struct Mesh;

// Draws in a node's local space. Without a texture, a shape is filled with the colour; with one, it is
// tinted. It brings everything to one of two forms, in pixels from the screen's upper left corner, for its
// subclasses.
class Painter {
public:
    explicit Painter(Vec2 screenSize) : screenSize_(screenSize) {}
    virtual ~Painter() = default;

    // `part` is what to draw of the rectangle, in shares of it.
    void Draw(const Texture* texture, const Rect& rect, Color color, const DrawState& state,
              const Rect& part = {Vec2(0), Vec2(1)});
    void DrawMesh(const Texture* texture, const Mesh& mesh, Color color, const DrawState& state);
    virtual void Clear(Color color) = 0;

protected:
    struct Area {
        glm::ivec2 min, max;
    };
    struct Corner {
        Vec2 pixel, texel;
    };
    struct Paint {
        const Texture* texture;
        Color color;
        Area clip;
    };

    // Pixel for pixel, from `texel` on.
    virtual void Copy(const Area& target, glm::ivec2 texel, const Paint& paint) = 0;
    // A triangle or a parallelogram.
    virtual void Fill(std::span<const Corner> corners, const Paint& paint) = 0;

private:
    Vec2 Flipped(Vec2 pixels) const { return {pixels.x, screenSize_.y - pixels.y}; }
    Area Rounded(const Rect& pixels) const;
    Corner CornerAt(Vec2 local, Vec2 uv, const Texture* texture, const DrawState& state) const;

    Vec2 screenSize_;
};

class GpuPainter : public Painter {
public:
    GpuPainter(SDL_Renderer* renderer, Vec2 screenSize) : Painter(screenSize), renderer_(renderer) {}
    void Clear(Color color) override;

private:
    void Copy(const Area& target, glm::ivec2 texel, const Paint& paint) override;
    void Fill(std::span<const Corner> corners, const Paint& paint) override;

    SDL_Renderer* renderer_;
};

// For a run with no graphics card. SDL's own software renderer turns and scales pictures too slowly.
class SoftwarePainter : public Painter {
public:
    explicit SoftwarePainter(Bitmap& frame) : Painter(frame.size), frame_(frame), row_(frame.size.x + 3) {}
    void Clear(Color color) override;

private:
    void Copy(const Area& target, glm::ivec2 texel, const Paint& paint) override;
    void Fill(std::span<const Corner> corners, const Paint& paint) override;

    Bitmap& frame_;
    std::vector<uint32_t> row_;
};

}  // namespace engine
