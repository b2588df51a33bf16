/*
 * Gives asset tests a temporary folder to fill, an engine that reads from it, and ways to measure
 * what was drawn. A test writes its files, calls start(), places nodes in the running scene, and
 * then takes a Shot or checks the captured warnings. Shots are measured by scanning pixels for a
 * condition and returning the box around the matches.
 */
#include "tests/engine/AssetTest.h"

#include <fmt/format.h>
#include <png.h>

#include <fstream>

#include "engine/graphics/Renderer.h"

namespace engine {
namespace {

// Cuts the area to the bitmap, then grows a box by one unit square for each matching pixel.
// Matches at (3, 4) and (5, 4) give {3, 4, 3, 1}; no match gives an empty box.
template <class Test>
Rect boxWhere(const Shot& shot, Rect area, Test counts) {
    const int left = std::max(0, static_cast<int>(area.x));
    const int bottom = std::max(0, static_cast<int>(area.y));
    const int right = std::min(shot.bitmap.width, static_cast<int>(area.x + area.width));
    const int top = std::min(shot.bitmap.height, static_cast<int>(area.y + area.height));
    Rect all;
    for (int y = bottom; y < top; ++y) {
        for (int x = left; x < right; ++x) {
            const Rect pixel{static_cast<float>(x), static_cast<float>(y), 1, 1};
            // The first match replaces the empty box, so the box starts there and does not reach
            // back to the default one.
            if (counts(shot.at(x, y))) all = all.empty() ? pixel : all.united(pixel);
        }
    }
    return all;
}

Rect whole(const Shot& shot) {
    return {0, 0, static_cast<float>(shot.bitmap.width), static_cast<float>(shot.bitmap.height)};
}

}  // namespace

// Must stay in the namespace of Color, where GoogleTest finds it by argument-dependent lookup.
void PrintTo(const Color& color, std::ostream* out) {
    *out << fmt::format("rgba({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

Rect Shot::ink() const {
    return inkWithin(whole(*this));
}

Rect Shot::inkWithin(Rect area) const {
    return boxWhere(*this, area, [](Color pixel) { return pixel != kBlack; });
}

// Compares exactly, so pixels blended at an edge are left out.
Rect Shot::extentOf(Color color) const {
    return boxWhere(*this, whole(*this), [color](Color pixel) { return pixel == color; });
}

void AssetTest::writeFile(const std::string& name, std::string_view contents) const {
    // Binary mode keeps line ends as given, and the temporary stream closes the file at the end of
    // the statement.
    std::ofstream(pathOf(name), std::ios::binary) << contents;
}

void AssetTest::writePicture(const std::string& name, int width, int height,
                             const std::function<Color(int, int)>& paint) const {
    std::vector<Color> pixels;
    pixels.reserve(static_cast<std::size_t>(width) * height);
    // Goes row by row from the top: with a width of 4, i = 6 is the pixel at (2, 1).
    for (int i = 0; i < width * height; ++i) {
        pixels.push_back(paint(i % width, i / width));
    }
    // libpng needs the structure zeroed and its version set before use.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    // The pixels are passed as they lie in memory, so Color has to remain four bytes in the order
    // r, g, b, a. The stride of 0 means rows without gaps. A failed ASSERT leaves this helper but
    // not the calling test.
    ASSERT_TRUE(png_image_write_to_file(&image, pathOf(name).c_str(), 0, pixels.data(), 0, nullptr));
}

void AssetTest::writePicture(const std::string& name, int width, int height, Color color) const {
    writePicture(name, width, height, [color](int, int) { return color; });
}

// The fixed seed makes runs repeatable. Calling this again destroys the previous engine before
// building the new one.
void AssetTest::start(Audio::Output sound) {
    engine_.emplace(
        EngineOptions{.assetDirectory = assets_.path(), .dataDirectory = data_.path(), .seed = 1, .sound = sound});
    director().setView({"test", {200, 200}});
    director().runWithScene(make<Scene>());
    step();
}

void AssetTest::step(int steps) {
    // Needs start() first, since engine_ is empty until then.
    for (int i = 0; i < steps; ++i) {
        engine_->step();
    }
}

Shot AssetTest::shoot(int side) const {
    const auto units = static_cast<float>(side);
    return {renderer().screenshot(&scene(), {units, units}, side, side)};
}

void AssetTest::expectOneWarningEach(const std::vector<std::string>& names) const {
    std::vector<testing::Matcher<std::string>> expected;
    expected.reserve(names.size());
    for (const std::string& name : names) {
        expected.push_back(testing::HasSubstr(name));
    }
    // Pairs warnings and names one to one in any order: a name listed twice needs two warnings,
    // and an empty list demands a silent log.
    EXPECT_THAT(log_.warnings, testing::UnorderedElementsAreArray(expected));
}

}  // namespace engine
