/*
 * Turns rectangles and meshes from a node's local space into screen pixels and picks the cheapest
 * form for them. Draw uses Copy for upright plain shapes and for textures shown at about their own
 * size, and Fill for the rest. DrawMesh sends one Fill per triangle. Local y points up and pixel
 * rows go down, so positions pass through Flipped and texture rows are turned over.
 */
#include "engine/gfx/painter.h"

#include "engine/ui/image.h"

namespace engine {

void Painter::Draw(const Texture* texture, const Rect& rect, Color color, const DrawState& state,
                   const Rect& part) {
    const Paint paint{texture, color * state.tint, Rounded(state.clip)};
    const Rect shown{rect.min + part.min * rect.size(), rect.min + part.max * rect.size()};
    const Rect bounds = state.toScreen.Bounds(shown);
    // Negated so that an alpha that is not a number is rejected too.
    if (!(paint.color.a > 0) || !bounds.Overlaps(state.clip)) return;

    const glm::mat2& linear = state.toScreen.linear;
    const bool upright = linear[0].y == 0 && linear[1].x == 0 && linear[0].x > 0 && linear[1].y > 0;
    if (upright && !texture) return Copy(Rounded(bounds.Intersect(state.clip)), {0, 0}, paint);

    // Pixel for pixel wherever it can be: that is both sharp and fast.
    const Rect whole = state.toScreen.Bounds(rect);
    if (upright && glm::all(glm::lessThanEqual(glm::abs(whole.size() - texture->size()), Vec2(1)))) {
        // The texture is centred on the rectangle. Adding 0.51 instead of 0.5 keeps exact ties
        // from flickering with float error: centre 10 and width 5 give 8.01, so column 8.
        const glm::ivec2 corner = glm::floor(Flipped(whole.center()) - texture->size() * 0.5f + 0.51f);
        // The lowest quarter of a texture 100 high, part y from 0 to 0.25, is rows 75 to 100.
        const glm::ivec2 from = glm::round(Vec2(part.min.x, 1 - part.max.y) * texture->size());
        const glm::ivec2 to = glm::round(Vec2(part.max.x, 1 - part.min.y) * texture->size());
        return Copy({corner + from, corner + to}, from, paint);
    }

    const auto corner = [&](float u, float v) {
        return CornerAt(rect.min + Vec2(u, v) * rect.size(), {u, v}, texture, state);
    };
    const Corner corners[] = {corner(part.min.x, part.min.y), corner(part.max.x, part.min.y),
                              corner(part.max.x, part.max.y), corner(part.min.x, part.max.y)};
    Fill(corners, paint);
}

void Painter::DrawMesh(const Texture* texture, const Mesh& mesh, Color color, const DrawState& state) {
    const auto corner = [&](size_t index) {
        const Mesh::Vertex& vertex = mesh.vertices.at(mesh.triangles[index]);
        return CornerAt(vertex.position, glm::clamp(vertex.uv, 0.f, 1.f), texture, state);
    };
    for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        const Corner corners[] = {corner(i), corner(i + 1), corner(i + 2)};
        Fill(corners, {texture, color * state.tint, Rounded(state.clip)});
    }
}

Painter::Area Painter::Rounded(const Rect& pixels) const {
    // Flipping swaps top and bottom, so the upper left corner comes from max.y: on a screen 100
    // high, y from 20 to 30 becomes rows 70 to 80.
    return {glm::round(Flipped({pixels.min.x, pixels.max.y})),
            glm::round(Flipped({pixels.max.x, pixels.min.y}))};
}

Painter::Corner Painter::CornerAt(Vec2 local, Vec2 uv, const Texture* texture, const DrawState& state) const {
    return {Flipped(state.toScreen(local)), texture ? Vec2(uv.x, 1 - uv.y) * texture->size() : Vec2(0)};
}

}  // namespace engine
