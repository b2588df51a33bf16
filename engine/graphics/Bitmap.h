#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "engine/scene/Geometry.h"

namespace engine {

/// Pixels in memory: rows from the top, each pixel 0xAARRGGBB with its colour already multiplied by its alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    Bitmap() = default;
    /// All clear.
    Bitmap(int columns, int rows);

    std::span<const std::uint32_t> row(int y) const;
    /// Counted from the top left.
    Color at(int x, int y) const;
};

/// Reads no more than the header. Nothing when the file is not a PNG of a usable size.
std::optional<Size> readPngSize(const std::filesystem::path& path);
std::optional<Bitmap> readPng(const std::filesystem::path& path);
/// Writes an RGB PNG, as if over black, whole or not at all. False when it could not be written.
[[nodiscard]] bool writePng(const Bitmap& bitmap, const std::filesystem::path& path);

}  // namespace engine
