/*
 * Times a fixed scene drawn with plain SDL calls into a surface in memory. Both textures are made
 * before the timed loop, so only clearing, copying, shading and presenting are measured. The
 * blocks keep their size and place on any screen, so a larger one adds only background.
 */
#include "floor.h"

#include <SDL.h>

#include <vector>

namespace bench {

namespace {

constexpr int kBlockPixels = 88, kBlocks = 35, kTexts = 20;
constexpr SDL_Point kTextPixels{96, 32};

SDL_Texture* MakeTexture(SDL_Renderer* renderer, int width, int height, Uint32 (*pixelAt)(int x, int y)) {
    std::vector<Uint32> pixels;
    for (int i = 0; i < width * height; ++i) pixels.push_back(pixelAt(i % width, i / width));
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace

void DrawFloor(benchmark::State& state, int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    SDL_Texture* block = MakeTexture(renderer, kBlockPixels, kBlockPixels,
                                     [](int x, int y) { return x < 4 || y < 4 ? 0u : 0xFFE06CB4; });
    SDL_Texture* text = MakeTexture(renderer, kTextPixels.x, kTextPixels.y,
                                    [](int x, int y) { return Uint32(x * y % 3) * 0x7F000000 | 0xFFFFFF; });

    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 0x21, 0x24, 0x2D, 0xFF);
        SDL_RenderClear(renderer);
        for (int i = 0; i < kBlocks; ++i) {
            // Five blocks to a row: block 7 is in column 2 of row 1, at x = 50 + 176 = 226 and y =
            // 120 + 88 = 208.
            const SDL_Rect cell{50 + i % 5 * kBlockPixels, 120 + i / 5 * kBlockPixels, kBlockPixels,
                                kBlockPixels};
            const SDL_Rect label{cell.x, cell.y + 28, kTextPixels.x, kTextPixels.y};
            SDL_RenderCopy(renderer, block, nullptr, &cell);
            if (i < kTexts) SDL_RenderCopy(renderer, text, nullptr, &label);
        }
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 191);
        SDL_RenderFillRect(renderer, nullptr);
        SDL_RenderPresent(renderer);
    }
    // This also frees the textures, and comes first because the renderer draws into the surface.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

}  // namespace bench
