#include "engine/gfx/painter.h"

#include <SDL.h>

#include "engine/gfx/display.h"
#include "engine/runtime.h"
#include "engine/ui/image.h"

namespace engine {

namespace {

SDL_Color ToSdl(Color color) {
    const uint32_t packed = Pack(color);
    return {static_cast<Uint8>(packed >> 16), static_cast<Uint8>(packed >> 8), static_cast<Uint8>(packed),
            static_cast<Uint8>(packed >> 24)};
}

SDL_Rect Rounded(Vec2 corner, Vec2 opposite) {
    const glm::ivec2 low = glm::round(glm::min(corner, opposite)),
                     high = glm::round(glm::max(corner, opposite));
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Mesh Quad(const Rect& rect, const Rect& part) {
    Mesh mesh{{}, {0, 1, 2, 0, 2, 3}};
    for (Vec2 uv : {part.min, Vec2(part.max.x, part.min.y), part.max, Vec2(part.min.x, part.max.y)}) {
        mesh.vertices.push_back({rect.min + uv * rect.size(), uv});
    }
    return mesh;
}

}  // namespace

Texture::Texture(const Bitmap& bitmap)
    : texture_(SDL_CreateTexture(Rt().display().renderer(), SDL_PIXELFORMAT_ARGB8888,
                                 SDL_TEXTUREACCESS_STATIC, bitmap.size.x, bitmap.size.y)),
      size_(bitmap.size) {
    ++Rt().display().stats.texturesMade;
    SDL_UpdateTexture(texture_, nullptr, bitmap.pixels.data(), bitmap.size.x * 4);
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
}

Texture::~Texture() {
    SDL_DestroyTexture(texture_);
}

void Painter::Draw(const Texture* texture, const Rect& rect, Color color, const DrawState& state,
                   const Rect& part) {
    const SDL_Color tint = ToSdl(color * state.tint);
    const Rect shown{rect.min + part.min * rect.size(), rect.min + part.max * rect.size()};
    if (tint.a == 0 || !state.toScreen.Bounds(shown).Overlaps(state.clip)) return;

    const Vec2 across = state.toScreen.linear[0], up = state.toScreen.linear[1];
    const bool upright = across.y == 0 && up.x == 0;
    const bool skewed = std::abs(glm::dot(across, up)) > 1e-3f * glm::length(across) * glm::length(up);
    if (skewed || (!texture && !upright)) return DrawMesh(texture, Quad(rect, part), color, state);

    Clip(state.clip);
    if (!texture) {
        const SDL_Rect target =
            Rounded(Flipped(state.toScreen(shown.min)), Flipped(state.toScreen(shown.max)));
        SDL_SetRenderDrawBlendMode(renderer_, tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, tint.r, tint.g, tint.b, tint.a);
        SDL_RenderFillRect(renderer_, &target);
        return;
    }

    const SDL_Rect source = Rounded(Vec2(part.min.x, 1 - part.min.y) * texture->size(),
                                    Vec2(part.max.x, 1 - part.max.y) * texture->size());
    Vec2 size = shown.size() * Vec2(glm::length(across), glm::length(up));
    // Pixel for pixel wherever it can be: that is both sharp and fast.
    if (std::abs(size.x - source.w) <= 1 && std::abs(size.y - source.h) <= 1) size = {source.w, source.h};
    const glm::ivec2 corner = glm::floor(Flipped(state.toScreen(shown.center())) - size * 0.5f + 0.51f);
    const SDL_Rect target{corner.x, corner.y, static_cast<int>(size.x + 0.5f),
                          static_cast<int>(size.y + 0.5f)};
    if (SDL_RectEmpty(&source) || SDL_RectEmpty(&target)) return;

    SDL_SetTextureColorMod(texture->texture_, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture->texture_, tint.a);
    const bool mirrored = glm::determinant(state.toScreen.linear) < 0;
    const float clockwiseDegrees = -glm::degrees(std::atan2(across.y, across.x));
    SDL_RenderCopyEx(renderer_, texture->texture_, &source, &target, clockwiseDegrees, nullptr,
                     mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

void Painter::DrawMesh(const Texture* texture, const Mesh& mesh, Color color, const DrawState& state) {
    if (mesh.triangles.empty()) return;
    std::vector<SDL_Vertex> vertices;
    for (const Mesh::Vertex& vertex : mesh.vertices) {
        const Vec2 at = Flipped(state.toScreen(vertex.position)), uv = glm::clamp(vertex.uv, 0.f, 1.f);
        vertices.push_back({{at.x, at.y}, ToSdl(color * state.tint), {uv.x, 1 - uv.y}});
    }
    Clip(state.clip);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, texture ? texture->texture_ : nullptr, vertices.data(),
                       static_cast<int>(vertices.size()), mesh.triangles.data(),
                       static_cast<int>(mesh.triangles.size()));
}

void Painter::Clip(const Rect& clip) {
    if (clip == std::exchange(clip_, clip)) return;
    const SDL_Rect area = Rounded(Flipped(clip.min), Flipped(clip.max));
    SDL_RenderSetClipRect(renderer_, &area);
}

}  // namespace engine
