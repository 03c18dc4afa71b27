#pragma once

#include <array>
#include <span>
#include <vector>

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
    // Completes the frame. Whatever was drawn from must stay alive until then.
    virtual void Finish() {}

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

class BandWorkers;

// For a run with no graphics card. SDL's own software renderer turns and scales pictures too slowly.
// It keeps the frame's operations until Finish, and then the workers draw it band by band, each band with
// every operation in order, so the pixels are the same as from drawing one operation after another.
class SoftwarePainter : public Painter {
public:
    SoftwarePainter(Bitmap& frame, BandWorkers& workers)
        : Painter(frame.size), frame_(frame), workers_(workers) {}
    void Clear(Color color) override;
    void Finish() override;

private:
    struct Operation {
        enum class Kind { Clear, Copy, Fill } kind;
        Paint paint;
        int top, bottom;          // the rows that it may change
        bool coversRows = false;  // hides whatever was drawn before in those rows
        Area target;              // for a copy, from `texel` on
        glm::ivec2 texel{0};
        std::array<Corner, 4> corners{};  // for a fill
        size_t cornerCount = 0;
    };

    void Copy(const Area& target, glm::ivec2 texel, const Paint& paint) override;
    void Fill(std::span<const Corner> corners, const Paint& paint) override;
    // Within rows `top` to `bottom`; `row` has room for three pixels more than the frame is wide.
    void Draw(const Operation& operation, int top, int bottom, uint32_t* row) const;
    void CopyRows(const Area& target, glm::ivec2 texel, const Paint& paint, uint32_t* row) const;
    void FillRows(std::span<const Corner> corners, const Paint& paint, uint32_t* row) const;

    Bitmap& frame_;
    BandWorkers& workers_;
    std::vector<Operation> operations_;
};

}  // namespace engine
