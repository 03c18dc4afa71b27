/*
 * Records a frame's operations and draws them in Finish, in bands shared among worker threads.
 * Clear, Copy and Fill only append to `operations_`, leaving out whatever the clip hides. Each
 * worker takes the next free band, skips what an opaque operation covers, and runs the rest in
 * order through Draw, which hands over to CopyRows or FillRows. During the run the operations are
 * only read, and a worker writes only to its band's rows and its own scratch row.
 */
#include <algorithm>
#include <atomic>

#include "engine/gfx/band_workers.h"
#include "engine/gfx/painter.h"
#include "engine/gfx/pixel_rows.h"

namespace engine {

namespace {

// The first pixel whose middle lies at or past the edge, within the bounds. Not a number gives the lower
// bound.
int PixelPast(float edge, int low, int high) {
    // An edge at 10.5 gives pixel 10, and one at 10.6 gives 11. The upper bound is applied before
    // the cast, since an infinite edge would not fit an int.
    return edge > low ? static_cast<int>(std::min<float>(std::ceil(edge - 0.5f), high)) : low;
}

uint32_t Premultiplied(Color color) {
    return Pack({color.r * color.a, color.g * color.a, color.b * color.a, color.a});
}

// Covers whatever is below it.
bool Opaque(Color color) {
    // Tested on the packed byte, so an alpha that packs to 255 counts as opaque.
    return Premultiplied(color) >> 24 == 0xFF;
}

// Small enough that the threads share the work evenly, whatever part of the screen it lies in.
constexpr int kBandRows = 16;

}  // namespace

void SoftwarePainter::Clear(Color color) {
    operations_.push_back({.kind = Operation::Kind::Clear,
                           .paint = {nullptr, color, {{0, 0}, frame_.size}},
                           .top = 0,
                           .bottom = frame_.size.y,
                           .coversRows = true});
}

void SoftwarePainter::Copy(const Area& target, glm::ivec2 texel, const Paint& paint) {
    const glm::ivec2 from = glm::max(target.min, paint.clip.min), to = glm::min(target.max, paint.clip.max);
    if (from.x >= to.x || from.y >= to.y) return;
    // Only an opaque fill without a texture that reaches both sides of the frame counts as
    // covering; a texture may have pixels that let the background through.
    operations_.push_back(
        {.kind = Operation::Kind::Copy,
         .paint = paint,
         .top = from.y,
         .bottom = to.y,
         .coversRows = !paint.texture && Opaque(paint.color) && from.x <= 0 && to.x >= frame_.size.x,
         .target = target,
         .texel = texel});
}

void SoftwarePainter::Fill(std::span<const Corner> corners, const Paint& paint) {
    const auto [top, bottom] =
        std::ranges::minmax(corners, {}, [](const Corner& corner) { return corner.pixel.y; });
    // The rows are found exactly as FillRows finds them, so no band that the shape touches is left
    // out.
    Operation operation{.kind = Operation::Kind::Fill,
                        .paint = paint,
                        .top = PixelPast(top.pixel.y, paint.clip.min.y, paint.clip.max.y),
                        .bottom = PixelPast(bottom.pixel.y, paint.clip.min.y, paint.clip.max.y),
                        .cornerCount = std::min(corners.size(), size_t{4})};
    if (operation.top >= operation.bottom || paint.clip.min.x >= paint.clip.max.x) return;
    // The span points at the caller's array, which is gone by the time Finish draws, so the
    // corners are copied.
    std::copy_n(corners.begin(), operation.cornerCount, operation.corners.begin());
    operations_.push_back(operation);
}

void SoftwarePainter::Finish() {
    // Allocated here rather than by each worker: the C library gives every thread that allocates a heap of
    // its own.
    const size_t rowLength = frame_.size.x + 3;
    // One scratch row for each worker, in a single block. It must outlive the run, as must
    // `nextBand`.
    std::vector<uint32_t> rows(rowLength * workers_.count());
    std::atomic<int> nextBand = 0;
    workers_.Run([&](int thread) {
        uint32_t* const row = rows.data() + rowLength * thread;
        // The counter gives every band to exactly one worker. Relaxed order is enough, because
        // nothing but the number itself is passed on. A frame 40 rows high has bands starting at
        // 0, 16 and 32, the last cut to 8 rows; band 3 would start at 48, so the worker stops.
        for (int band;
             (band = nextBand.fetch_add(1, std::memory_order_relaxed)) * kBandRows < frame_.size.y;) {
            const int top = band * kBandRows, bottom = std::min(top + kBandRows, frame_.size.y);
            // What lies under an opaque rectangle across the whole band cannot show.
            const auto covering =
                std::find_if(operations_.rbegin(), operations_.rend(), [&](const Operation& operation) {
                    return operation.coversRows && operation.top <= top && operation.bottom >= bottom;
                });
            // `base` of a reverse iterator points one element further on, so stepping once more
            // lands on the covering operation itself. Drawing starts with it, or with the first
            // operation when nothing covers the band.
            const auto first =
                covering == operations_.rend() ? operations_.begin() : std::next(covering).base();
            for (auto operation = first; operation != operations_.end(); ++operation) {
                // Both ranges exclude their end row, so operations that merely touch the band are
                // skipped.
                if (operation->top < bottom && operation->bottom > top) Draw(*operation, top, bottom, row);
            }
        }
    });
    operations_.clear();
}

// Each row is worked out on its own, so drawing a band of an operation changes exactly its rows of the whole.
void SoftwarePainter::Draw(const Operation& operation, int top, int bottom, uint32_t* row) const {
    // A copy, because other threads read the same operation while this one narrows the clip to its
    // band.
    Paint paint = operation.paint;
    paint.clip.min.y = std::max(paint.clip.min.y, top);
    paint.clip.max.y = std::min(paint.clip.max.y, bottom);
    switch (operation.kind) {
        case Operation::Kind::Clear:
            // Clear replaces the pixels without blending: one row is filled and then copied down.
            std::fill_n(frame_.row(top), frame_.size.x, Pack(paint.color));
            for (int y = top + 1; y < bottom; ++y) std::copy_n(frame_.row(top), frame_.size.x, frame_.row(y));
            return;
        case Operation::Kind::Copy:
            return CopyRows(operation.target, operation.texel, paint, row);
        case Operation::Kind::Fill:
            return FillRows({operation.corners.data(), operation.cornerCount}, paint, row);
    }
}

void SoftwarePainter::CopyRows(const Area& target, glm::ivec2 texel, const Paint& paint,
                               uint32_t* row) const {
    const glm::ivec2 from = glm::max(target.min, paint.clip.min), to = glm::min(target.max, paint.clip.max);
    if (from.x >= to.x) return;
    if (!paint.texture) {
        // The colour, alpha included, is already in the row, so the blending below uses white to
        // avoid applying it twice.
        std::fill_n(row, to.x - from.x, Premultiplied(paint.color));
        const bool opaque = Opaque(paint.color);
        for (int y = from.y; y < to.y; ++y) {
            if (opaque) {
                std::copy_n(row, to.x - from.x, frame_.row(y) + from.x);
            } else {
                BlendRow(frame_.row(y) + from.x, row, to.x - from.x, kWhite);
            }
        }
        return;
    }
    // Texel 0 lies at index 1 of the stored pixels, on both axes. With the target at 100 and texel
    // 0, frame column 105 reads stored column 105 + 1 - 100 = 6.
    const glm::ivec2 shift = texel + 1 - target.min;
    const GreyPixels& grey = paint.texture->grey_;
    for (int y = from.y; y < to.y; ++y) {
        const uint32_t* source = row;
        if (grey.values.empty()) {
            source = paint.texture->inMemory_.row(y + shift.y) + (from.x + shift.x);
        } else {
            ExpandGreyRow(row, grey.row(y + shift.y) + (from.x + shift.x), to.x - from.x);
        }
        // `source` is either the stored row itself or, for a grey texture, its expansion in the
        // scratch row.
        BlendRow(frame_.row(y) + from.x, source, to.x - from.x, paint.color);
    }
}

void SoftwarePainter::FillRows(std::span<const Corner> corners, const Paint& paint, uint32_t* row) const {
    const Corner &origin = corners.front(), &second = corners[1], &last = corners.back();
    // The first corner and its two neighbours span the shape, which is why corners must come in
    // order around it. For a triangle, `last` is the third corner; for a parallelogram, the
    // fourth.
    const Affine toPixel{{second.pixel - origin.pixel, last.pixel - origin.pixel}, origin.pixel};
    // Maps a pixel position back to a texel, with the same shift by 1 as in CopyRows.
    const Affine toTexel =
        Affine{{second.texel - origin.texel, last.texel - origin.texel}, origin.texel + 1.f} *
        toPixel.Inverse();
    // One white row serves every line of an untextured shape; the colour comes in as the tint in
    // BlendRow.
    if (!paint.texture) std::fill_n(row, frame_.size.x, Pack(kWhite));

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
            // The upper end counts and the lower one does not, so a corner shared by two edges is
            // met once. Level edges are skipped, which keeps the division below from having a zero
            // divisor.
            if (middle < a.y || middle >= b.y) continue;
            // An edge from (10, 0) to (20, 10) is crossed at 12.5 in row 2, whose middle is 2.5,
            // so pixel 12 is the first one inside.
            const float x = a.x + (b.x - a.x) * (middle - a.y) / (b.y - a.y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
        const int from = PixelPast(left, paint.clip.min.x, paint.clip.max.x),
                  to = PixelPast(right, paint.clip.min.x, paint.clip.max.x);
        // Also skips a row that met no edge: the infinite limits then give the clip's right side
        // for `from` and its left for `to`.
        if (from >= to) continue;
        if (paint.texture) {
            // The mapping is affine, so the points between these two pixel middles are evenly
            // spaced, as SampleRow assumes.
            const Vec2 first = toTexel({from + 0.5f, middle}), last = toTexel({to - 0.5f, middle});
            if (paint.texture->grey_.values.empty()) {
                SampleRow(row, paint.texture->inMemory_, first, last, to - from);
            } else {
                SampleRow(row, paint.texture->grey_, first, last, to - from);
            }
        }
        BlendRow(frame_.row(y) + from, row, to - from, paint.color);
    }
}

}  // namespace engine
