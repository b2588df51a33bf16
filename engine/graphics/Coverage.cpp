/*
 * Sorts a bitmap into opaque and blended rectangles and finds the bounds around them, leaving out
 * clear parts. Each row of 32-pixel tiles is walked from the left: classify names a tile, equal
 * neighbours form a run, and addRun joins runs of the same kind downwards.
 */
#include "engine/graphics/Coverage.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kTile = 32;
constexpr int kSmallestAreaToCut = 200 * 200;

enum class Tile { Clear, Opaque, Blended };

/// Looks one pixel beyond the tile, as the filter does.
Tile classify(const Bitmap& bitmap, int left, int top) {
    // For a tile at 32 this takes columns 31 to 64, end being one past; at the bitmap's edges it
    // is cut off.
    const int first = std::max(left - 1, 0);
    const int end = std::min(left + kTile + 1, bitmap.width);
    std::uint32_t any = 0;
    std::uint32_t all = ~0U;
    for (int y = std::max(top - 1, 0); y < std::min(top + kTile + 1, bitmap.height); ++y) {
        const auto row = bitmap.row(y);
        for (const std::uint32_t pixel : std::span(row.begin() + first, row.begin() + end)) {
            any |= pixel;
            all &= pixel;
        }
    }
    // Premultiplying leaves clear pixels as exactly 0. The top byte of all stays 255 only if each
    // alpha is 255, so a single 0x80 makes the tile blended.
    if (any == 0) return Tile::Clear;
    return all >> 24 == 255 ? Tile::Opaque : Tile::Blended;
}

Rect between(int left, int top, int right, int bottom) {
    return {static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left),
            static_cast<float>(bottom - top)};
}

/// Lengthens the patch right above the run when that is just as wide.
void addRun(std::vector<Rect>& patches, const Rect& run) {
    // The floats can be compared exactly because they come from small whole numbers.
    const auto above = std::ranges::find_if(patches, [&](const Rect& patch) {
        return patch.x == run.x && patch.width == run.width && patch.y + patch.height == run.y;
    });
    if (above == patches.end()) {
        patches.push_back(run);
    } else {
        above->height += run.height;
    }
}

}  // namespace

Coverage Coverage::of(const Bitmap& bitmap) {
    const Rect whole = between(0, 0, bitmap.width, bitmap.height);
    // A small bitmap is not examined: it becomes one blended patch, even if it is opaque or clear.
    if (bitmap.width * bitmap.height < kSmallestAreaToCut) return {whole, {}, {whole}};

    Coverage coverage;
    for (int top = 0; top < bitmap.height; top += kTile) {
        const int bottom = std::min(top + kTile, bitmap.height);
        Tile kind = Tile::Clear;
        int start = 0;
        const auto endRun = [&](int right) {
            if (kind == Tile::Clear) return;
            const Rect run = between(start, top, right, bottom);
            addRun(kind == Tile::Opaque ? coverage.opaque : coverage.blended, run);
            coverage.bounds = coverage.bounds.empty() ? run : coverage.bounds.united(run);
        };
        for (int left = 0; left < bitmap.width; left += kTile) {
            const Tile next = classify(bitmap, left, top);
            if (next == kind) continue;
            endRun(left);
            kind = next;
            start = left;
        }
        // Closes the run that reaches the right edge, which no change of kind has ended.
        endRun(bitmap.width);
    }
    return coverage;
}

}  // namespace engine
