#pragma once

#include <functional>
#include <vector>

#include "engine/gfx/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

struct Mesh {
    struct Vertex {
        Vec2 position;  // local
        Vec2 uv;        // 0 to 1, from the sprite's lower left corner
    };
    std::vector<Vertex> vertices;
    std::vector<int> triangles;  // three vertex indices each
};

// A sprite tinted by `color`, or a plain rectangle of that colour.
class Image : public Graphic {
public:
    // The edge that a partial fill grows from; a radial one runs clockwise from the top.
    enum class Fill { Left, Right, Bottom, Top, Radial };

    Sprite sprite;
    Fill fill = Fill::Left;
    float fillAmount = 1;
    bool keepAspect = false;
    // When set, fills in the triangles that are drawn in place of the rectangle.
    std::function<void(Mesh&)> vertexHook;

    void SetNativeSize();

    void Bind(Binder& bind) override;
    void Prepare(const DrawState& state) override;
    void Draw(Painter& painter, const DrawState& state) override;

private:
    Rect ShownRect(const DrawState& state) const;  // empty when nothing shows
};

}  // namespace engine
