/*
 * Checks how pictures are loaded for drawing: unusable files are reported once and leave no ink,
 * and a TextureCache keeps to its budget in bytes.
 */
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Surface.h"
#include "tests/engine/AssetTest.h"

namespace engine {
namespace {

using Textures = AssetTest;

TEST_F(Textures, ABadPictureWarnsOnceAndDrawsNothing) {
    writeFile("empty.png", "");
    writeFile("text.png", "These are more than twenty-four bytes, but no picture.");
    // Varied pixels keep the file large, so that half of it still holds the header and breaks off
    // inside the picture data.
    writePicture("cut.png", 64, 64, [](int x, int y) { return Color{255, static_cast<std::uint8_t>(x * y), 0}; });
    std::filesystem::resize_file(pathOf("cut.png"), std::filesystem::file_size(pathOf("cut.png")) / 2);
    writePicture("good.png", 10, 10, kRed);
    start();

    const std::vector<std::string> bad{"absent.png", "empty.png", "text.png", "cut.png"};
    // The second round asks for the same names again, which must not add warnings.
    for (int round = 0; round < 2; ++round) {
        for (const std::string& name : bad) {
            place<Sprite>({100, 100}, name);
        }
        place<Sprite>({5, 5}, "good.png");
        EXPECT_EQ(shoot().ink(), (Rect{0, 0, 10, 10}));
    }
    // Merely asking whether a file exists must not list it as missing.
    EXPECT_FALSE(files().exists("only asked about.png"));
    expectOneWarningEach(bad);
    EXPECT_THAT(files().missing(), testing::UnorderedElementsAreArray(bad));
}

TEST_F(Textures, OverItsBudgetTheCacheDropsTheUnusedPictureDrawnLongestAgo) {
    for (const char* name : {"held.png", "a.png", "b.png", "c.png"}) {
        writePicture(name, 10, 10, kRed);
    }
    start();
    // Ten by ten pixels of four bytes each.
    constexpr std::size_t kEach = 400;
    TextureCache cache(files(), 3 * kEach);
    Renderer painter(surface(), cache);
    const auto draw = [&](const char* name) {
        return painter.screenshot(make<Sprite>(cache.load(name)).get(), {4, 4}, 4, 4).at(0, 0);
    };

    const auto held = cache.load("held.png");
    // The fourth picture exceeds the budget. "held.png" was drawn longest ago but is still in use,
    // and "a.png" was drawn again, so "b.png" has to go.
    for (const char* name : {"held.png", "a.png", "b.png", "a.png", "c.png"}) {
        draw(name);
    }
    EXPECT_EQ(cache.bytes(), 3 * kEach);
    // Loading alone brings in no pixels; the drawing below does.
    EXPECT_EQ(cache.load("b.png")->bytes(), 0U);
    EXPECT_EQ(draw("b.png"), kRed);

    cache.removeUnused();
    EXPECT_EQ(cache.bytes(), kEach);
    EXPECT_EQ(cache.load("held.png"), held);
}

}  // namespace
}  // namespace engine
