/*
 * Draws a sprite or a plain rectangle, whole or partly filled. Bind sets up the fields and may
 * build a box sprite from a radius or gradient. Prepare and Draw both start from ShownRect, so the
 * texture is requested and drawn at the same size. Draw then chooses between the hook's mesh, a
 * radial fan and a linear part of the rectangle.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/gfx/painter.h"
#include "engine/gfx/picture.h"
#include "engine/templates/binder.h"

namespace engine {

namespace {

// The filled part, in shares of the whole.
Rect LinearPart(Image::Fill fill, float amount) {
    // Right with an amount of 0.25 keeps x from 0.75 to 1. A radial fill that is full also comes
    // here and takes the default, which is the whole rectangle at amount 1.
    switch (fill) {
        case Image::Fill::Right:
            return {{1 - amount, 0}, {1, 1}};
        case Image::Fill::Bottom:
            return {{0, 0}, {1, amount}};
        case Image::Fill::Top:
            return {{0, 1 - amount}, {1, 1}};
        default:
            return {{0, 0}, {amount, 1}};
    }
}

// A fan from the centre to the rectangle's edge, with a spoke at every corner that the fill has passed.
Mesh RadialMesh(const Rect& rect, float amount) {
    // Vertex 0 is the centre, and from the second spoke on each one closes a triangle with the
    // spoke before. An amount of 0.25 gives spokes at 0, 45 and 90 degrees, so two triangles: the
    // 0.375 turn is cut to 0.25 and ends the loop.
    Mesh mesh{{{rect.center(), Vec2(0.5f)}}, {}};
    for (float turn : {0.f, 0.125f, 0.375f, 0.625f, 0.875f, 1.f}) {
        const float radians = glm::radians(360 * std::min(turn, amount));
        const Vec2 direction(std::sin(radians), std::cos(radians));
        // Dividing by the larger component pushes the direction from a circle out to the square's
        // edge: at 45 degrees both become 1, so uv is (1, 1), the upper right corner.
        const Vec2 uv = 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
        mesh.vertices.push_back({rect.min + uv * rect.size(), uv});
        const int last = static_cast<int>(mesh.vertices.size()) - 1;
        if (last > 1) mesh.triangles.insert(mesh.triangles.end(), {0, last - 1, last});
        if (turn >= amount) break;
    }
    return mesh;
}

// The largest rectangle of the given proportions that fits, centred. A 50 by 50 shape in 200 by
// 100 is scaled by min(4, 2) = 2 and becomes 100 by 100.
Rect WithAspect(const Rect& rect, Vec2 shape) {
    const Vec2 half = shape * std::min(rect.width() / shape.x, rect.height() / shape.y) * 0.5f;
    return {rect.center() - half, rect.center() + half};
}

}  // namespace

void Graphic::Bind(Binder& bind) {
    bind("color", color);
}

void Image::SetNativeSize() {
    if (sprite) node().SetSize(sprite.size());
}

void Image::Bind(Binder& bind) {
    Graphic::Bind(bind);
    ENGINE_EACH_FIELD(bind, sprite, fillAmount, keepAspect)
    bind.Choice("fill", fill,
                {{"left", Fill::Left},
                 {"right", Fill::Right},
                 {"bottom", Fill::Bottom},
                 {"top", Fill::Top},
                 {"radial", Fill::Radial}});

    // Without a size of its own the node takes the sprite's, except along an axis it stretches on.
    // This comes before the box below is made, so a generated box doesn't set the size.
    if (sprite && !bind.Has("size")) {
        for (int axis : {0, 1}) {
            if (node().anchorMin[axis] == node().anchorMax[axis])
                node().sizeDelta[axis] = sprite.size()[axis];
        }
    }
    // The box replaces a sprite bound above. The gradient starts with white so that a radius alone
    // still has a first and last colour; of a longer list, the colours in between are not used.
    if (bind.Has("radius") || bind.Has("gradient")) {
        Sprite::Box box;
        std::vector<Color> gradient{kWhite};
        bind("radius", box.radius);
        bind("gradient", gradient);
        bind.Line("stroke", box.strokeWidth, box.stroke);
        if (gradient.empty()) bind.Fail("a gradient needs its colours");
        box.top = gradient.front();
        box.bottom = gradient.back();
        sprite = Sprite::FromBox(box);
    }
}

Rect Image::ShownRect(const DrawState& state) const {
    const Rect rect = keepAspect && sprite ? WithAspect(state.rect, sprite.size()) : state.rect;
    // A fill of zero or less, or a rectangle wholly outside the clip, counts as nothing shown,
    // which spares both the texture request and the drawing.
    return fillAmount > 0 && state.toScreen.Bounds(rect).Overlaps(state.clip) ? rect : Rect{};
}

void Image::Prepare(const DrawState& state) {
    if (const Rect rect = ShownRect(state); sprite && !rect.empty())
        RequestSpriteTexture(sprite, rect.size(), state);
}

void Image::Draw(Painter& painter, const DrawState& state) {
    const Rect rect = ShownRect(state);
    if (rect.empty()) return;
    const float amount = std::min(fillAmount, 1.f);
    const Texture* texture = sprite ? &SpriteTexture(sprite, rect.size(), state) : nullptr;

    // The hook wins over the fill mode and starts with an empty mesh. It still isn't called when
    // ShownRect is empty, so a fillAmount of 0 hides hooked images too.
    if (vertexHook) {
        Mesh mesh;
        vertexHook(mesh);
        painter.DrawMesh(texture, mesh, color, state);
    } else if (fill == Fill::Radial && amount < 1) {
        painter.DrawMesh(texture, RadialMesh(rect, amount), color, state);
    } else {
        painter.Draw(texture, rect, color, state, LinearPart(fill, amount));
    }
}

}  // namespace engine
