/*
 * Reads PNG files through libpng into premultiplied 32-bit pixels and writes such pixels back as
 * RGB. readPngSize parses the start of the file by itself, without decoding, and applies the same
 * size limit as readPng. Failures come back as an empty optional or false.
 */
#include "engine/graphics/Bitmap.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <bit>
#include <fstream>
#include <string_view>

namespace engine {
namespace {

constexpr std::uint32_t kLargestSide = 8192;
// Names the byte order in memory that makes a whole 32-bit pixel read as 0xAARRGGBB on either kind
// of machine.
constexpr std::uint32_t kPixelFormat = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;

bool isUsableSize(std::uint32_t width, std::uint32_t height) {
    return width > 0 && height > 0 && width <= kLargestSide && height <= kLargestSide;
}

std::uint32_t bigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (const char byte : bytes) {
        // Through unsigned char, or bytes from 0x80 up could be sign-extended and spoil the higher
        // bits. The bytes 00 00 02 80 give 640.
        value = value << 8 | static_cast<unsigned char>(byte);
    }
    return value;
}

// Adding 127 rounds to the nearest: 0x80ff8000 becomes 0x80804000, since (255 * 128 + 127) / 255
// is 128 and (128 * 128 + 127) / 255 is 64.
std::uint32_t premultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 255) return pixel;
    if (alpha == 0) return 0;
    const auto scaled = [&](int shift) { return ((pixel >> shift & 0xff) * alpha + 127) / 255 << shift; };
    return alpha << 24 | scaled(16) | scaled(8) | scaled(0);
}

// libpng needs the struct zeroed with its version set, and the destructor frees what it holds on
// each early return.
struct PngImage : png_image {
    PngImage() : png_image{} { version = PNG_IMAGE_VERSION; }
    ~PngImage() { png_image_free(this); }
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;
};

Color colorOf(std::uint32_t pixel) {
    const auto channel = [pixel](int shift) { return static_cast<std::uint8_t>(pixel >> shift); };
    return {channel(16), channel(8), channel(0), channel(24)};
}

}  // namespace

Bitmap::Bitmap(int columns, int rows)
    : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows)) {}

std::span<const std::uint32_t> Bitmap::row(int y) const {
    const auto length = static_cast<std::size_t>(width);
    return std::span(pixels).subspan(static_cast<std::size_t>(y) * length, length);
}

Color Bitmap::at(int x, int y) const {
    return colorOf(row(y)[static_cast<std::size_t>(x)]);
}

std::optional<Size> readPngSize(const std::filesystem::path& path) {
    constexpr std::string_view kStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
    std::array<char, kStart.size() + 8> bytes{};
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), bytes.size())) return std::nullopt;

    const std::string_view header(bytes.data(), bytes.size());
    const std::uint32_t width = bigEndian(header.substr(kStart.size(), 4));
    const std::uint32_t height = bigEndian(header.substr(kStart.size() + 4, 4));
    if (!header.starts_with(kStart) || !isUsableSize(width, height)) return std::nullopt;
    return Size{static_cast<float>(width), static_cast<float>(height)};
}

std::optional<Bitmap> readPng(const std::filesystem::path& path) {
    PngImage image;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
    // Checked before the pixels are allocated: at 8192 by 8192 they take 256 MiB.
    if (!isUsableSize(image.width, image.height)) return std::nullopt;

    // Read before format is overwritten with the wanted one. Without alpha in the file the pixels
    // come out opaque and need no multiplying.
    const bool hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = kPixelFormat;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) return std::nullopt;
    if (hasAlpha) std::ranges::transform(bitmap.pixels, bitmap.pixels.begin(), premultiplied);
    return bitmap;
}

bool writePng(const Bitmap& bitmap, const std::filesystem::path& path) {
    std::vector<std::array<std::uint8_t, 3>> rgb(bitmap.pixels.size());
    std::ranges::transform(bitmap.pixels, rgb.begin(), [](std::uint32_t pixel) {
        const Color color = colorOf(pixel);
        return std::array{color.r, color.g, color.b};
    });
    PngImage image;
    image.width = static_cast<std::uint32_t>(bitmap.width);
    image.height = static_cast<std::uint32_t>(bitmap.height);
    image.format = PNG_FORMAT_RGB;
    image.flags = PNG_IMAGE_FLAG_FAST;

    // Written beside the target and then renamed over it, so a failed write leaves the old file as
    // it was.
    const std::filesystem::path draft = path.string() + ".part";
    if (!png_image_write_to_file(&image, draft.c_str(), 0, rgb.data(), 0, nullptr)) return false;
    std::error_code error;
    std::filesystem::rename(draft, path, error);
    if (!error) return true;
    std::filesystem::remove(draft, error);
    return false;
}

}  // namespace engine
