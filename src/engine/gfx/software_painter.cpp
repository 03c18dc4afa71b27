#include <algorithm>

#include "engine/gfx/painter.h"
#include "engine/gfx/pixel_rows.h"

namespace engine {

namespace {

// The first pixel whose middle lies at or past the edge, within the bounds. Not a number gives the lower
// bound.
int PixelPast(float edge, int low, int high) {
    return edge > low ? static_cast<int>(std::min<float>(std::ceil(edge - 0.5f), high)) : low;
}

}  // namespace

void SoftwarePainter::Clear(Color color) {
    std::fill_n(frame_.row(0), frame_.size.x, Pack(color));
    for (int y = 1; y < frame_.size.y; ++y) std::copy_n(frame_.row(0), frame_.size.x, frame_.row(y));
}

void SoftwarePainter::Copy(const Area& target, glm::ivec2 texel, const Paint& paint) {
    const glm::ivec2 from = glm::max(target.min, paint.clip.min), to = glm::min(target.max, paint.clip.max);
    if (from.x >= to.x) return;
    if (!paint.texture) {
        const Color color = paint.color;
        std::ranges::fill(row_, Pack({color.r * color.a, color.g * color.a, color.b * color.a, color.a}));
        for (int y = from.y; y < to.y; ++y)
            BlendRow(frame_.row(y) + from.x, row_.data(), to.x - from.x, kWhite);
        return;
    }
    const glm::ivec2 shift = texel + 1 - target.min;
    for (int y = from.y; y < to.y; ++y) {
        BlendRow(frame_.row(y) + from.x, paint.texture->inMemory_.row(y + shift.y) + (from.x + shift.x),
                 to.x - from.x, paint.color);
    }
}

void SoftwarePainter::Fill(std::span<const Corner> corners, const Paint& paint) {
    const Corner &origin = corners.front(), &second = corners[1], &last = corners.back();
    const Affine toPixel{{second.pixel - origin.pixel, last.pixel - origin.pixel}, origin.pixel};
    const Affine toTexel =
        Affine{{second.texel - origin.texel, last.texel - origin.texel}, origin.texel + 1.f} *
        toPixel.Inverse();
    if (!paint.texture) std::ranges::fill(row_, Pack(kWhite));

    const auto [top, bottom] =
        std::ranges::minmax(corners, {}, [](const Corner& corner) { return corner.pixel.y; });
    const int endY = PixelPast(bottom.pixel.y, paint.clip.min.y, paint.clip.max.y);
    for (int y = PixelPast(top.pixel.y, paint.clip.min.y, paint.clip.max.y); y < endY; ++y) {
        const float middle = y + 0.5f;
        float left = INFINITY, right = -INFINITY;
        for (size_t i = 0; i < corners.size(); ++i) {
            // Always from the upper end, so that two triangles agree on the edge between them.
            Vec2 a = corners[i].pixel, b = corners[(i + 1) % corners.size()].pixel;
            if (a.y > b.y) std::swap(a, b);
            if (middle < a.y || middle >= b.y) continue;
            const float x = a.x + (b.x - a.x) * (middle - a.y) / (b.y - a.y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
        const int from = PixelPast(left, paint.clip.min.x, paint.clip.max.x),
                  to = PixelPast(right, paint.clip.min.x, paint.clip.max.x);
        if (from >= to) continue;
        if (paint.texture) {
            SampleRow(row_.data(), paint.texture->inMemory_, toTexel({from + 0.5f, middle}),
                      toTexel({to - 0.5f, middle}), to - from);
        }
        BlendRow(frame_.row(y) + from, row_.data(), to - from, paint.color);
    }
}

}  // namespace engine
