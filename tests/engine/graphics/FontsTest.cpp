#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

#include "engine/graphics/Typesetter.h"
#include "tests/engine/AssetTest.h"

namespace {

/// Whether cairo is to fail to make a picture of coverage alone, as it does when memory runs out.
bool noMemoryForMasks = false;

/// Cairo's number for that kind of picture.
constexpr int kCoverageOnly = 2;

}  // namespace

// Stands in for cairo's own, to which it leaves every picture it is not to fail. A size of -1 gives cairo's picture in
// error. Only the engine sees cairo's header, so the types are spelled as the machine has them.
extern "C" void* cairo_image_surface_create(int format, int width, int height) {
    using Create = void* (*)(int, int, int);
    static const auto cairos = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "cairo_image_surface_create"));
    const bool fails = noMemoryForMasks && format == kCoverageOnly;
    return cairos(format, fails ? -1 : width, fails ? -1 : height);
}

namespace engine {
namespace {

// Debian's files of the stock families that Cyrillic, Hangul and the Chinese characters and kana should get.
constexpr const char* kAndika = "/usr/share/fonts/truetype/andika/Andika-Bold.ttf";
constexpr const char* kNanum = "/usr/share/fonts/truetype/nanum/NanumBarunGothicBold.ttf";
constexpr const char* kWenQuanYi = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

/// Text in the stock families beside the same text in a font file that puts one of them first.
class StockFonts : public AssetTest {
protected:
    void SetUp() override {
        for (const char* path : {kAndika, kNanum, kWenQuanYi}) {
            std::stringstream contents;
            contents << std::ifstream(path, std::ios::binary).rdbuf();
            ASSERT_FALSE(contents.str().empty()) << path;
            writeFile(nameOf(path), contents.str());
        }
        start();
    }

    static std::string nameOf(const std::string& path) { return std::filesystem::path(path).filename(); }

    Bitmap drawn(const std::string& text, const std::string& font) {
        const auto label = place<Label>({300, 100}, text, font, 30.f);
        Bitmap bitmap = shoot(600).bitmap;
        label->removeFromParent();
        return bitmap;
    }

    bool looksAlike(const std::string& text, const char* path) {
        return drawn(text, "Stock").pixels == drawn(text, nameOf(path)).pixels;
    }
};

/// The pixels where one of red, green and blue stands well above another.
int colouredPixels(const Bitmap& bitmap, const std::function<bool(const Color&)>& wanted = {}) {
    int count = 0;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const Color c = bitmap.at(x, y);
            const bool coloured = std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 60;
            if (coloured && (!wanted || wanted(c))) ++count;
        }
    }
    return count;
}

TEST_F(StockFonts, SetCyrillicAndHangulInTheirOwnFamiliesWithTheirPunctuation) {
    const std::pair<const char*, const char*> cases[] = {
        {"Поднеси еду к её ротику.", kAndika},
        {"축하해요, 여자 아기예요! 다시 할까요?", kNanum},
        {"恭喜你过关啦！", kWenQuanYi},
        {"おめでとう、おんなのこだよ！", kWenQuanYi},
    };
    for (const auto& [text, path] : cases) {
        EXPECT_TRUE(looksAlike(text, path)) << text;
    }
}

// Letters in white over black are grey wherever their edges are soft; only a picture brings colour.
TEST_F(StockFonts, DrawEmojiInTheirOwnColoursAndSymbolsInTheTextsColour) {
    // A heart followed by U+FE0F is asked for as an emoji.
    const std::pair<const char*, bool> cases[] = {
        {"🌸", true},          {"Mia 🐸💙", true},      {"مرحبا 🌸", true}, {"♥\uFE0F", true},
        {"Mia ♥ ☆ ★", false}, {"12:30 100%", false}, {"Ванная", false},
    };
    for (const auto& [text, isPicture] : cases) {
        const int coloured = colouredPixels(drawn(text, "Stock"));
        if (isPicture) {
            EXPECT_GT(coloured, 100) << text;
        } else {
            EXPECT_EQ(coloured, 0) << text;
        }
    }
}

TEST_F(StockFonts, LayAnEmojiUntintedOverItsOutline) {
    const auto label = place<Label>({100, 100}, "🐸", "Stock", 60.f);
    label->setTextColor({255, 0, 0});
    label->setOutline({0, 0, 255}, 4);
    const Bitmap bitmap = shoot().bitmap;
    // Neither the red of the text nor the blue of the outline holds any green.
    EXPECT_GT(colouredPixels(bitmap, [](const Color& c) { return c.g > 100; }), 500);
    EXPECT_GT(colouredPixels(bitmap, [](const Color& c) { return c.b > c.r + 40 && c.b > c.g + 40; }), 100);
}

TEST_F(StockFonts, OutlineAnEmojiRoundItsOwnShape) {
    constexpr Color kMagenta{255, 0, 255};
    constexpr int kWidth = 6;
    const auto label = place<Label>({100, 100}, "🐸", "Stock", 60.f);
    label->setOutline(kMagenta, kWidth);
    const Shot shot = shoot();
    const Rect ink = shot.ink();
    ASSERT_FALSE(ink.empty());
    const auto [left, bottom] = std::pair{static_cast<int>(ink.x), static_cast<int>(ink.y)};
    const auto [right, top] =
        std::pair{static_cast<int>(ink.x + ink.width) - 1, static_cast<int>(ink.y + ink.height) - 1};

    // Her face is round, and so is its outline: none of it fills the corners of its box.
    for (const auto& [x, y] : {std::pair{left, bottom}, {left, top}, {right, bottom}, {right, top}}) {
        EXPECT_THAT(shot.at(x, y), Looks(kBlack)) << x << ", " << y;
    }
    // Across the middle, the outline is as wide on either side as it is round letters.
    const int middle = bottom + static_cast<int>(ink.height / 2);
    const auto outlineFrom = [&](int x, int step) {
        int width = 0;
        for (Color c = shot.at(x, middle); c.r == c.b && c.g == 0 && c.r > 0; c = shot.at(x += step, middle))
            ++width;
        return width;
    };
    EXPECT_NEAR(outlineFrom(left, 1), kWidth, 1);
    EXPECT_NEAR(outlineFrom(right, -1), kWidth, 1);
}

TEST_F(StockFonts, OutlineNoEmojiWhenThereIsNoMemoryToFindItsShape) {
    const TextStyle style{.font = "Stock", .fontSize = 60, .outlineColor = {255, 0, 255}, .outlineWidth = 6};
    const auto outlined = [](const Bitmap& bitmap) {
        return colouredPixels(bitmap, [](const Color& c) { return c.r > 200 && c.b > 200 && c.g < 60; });
    };
    const Bitmap letters = typesetter::paint("Mia", style).bitmap;
    const Bitmap frog = typesetter::paint("🐸", style).bitmap;
    noMemoryForMasks = true;
    const Bitmap frogUnoutlined = typesetter::paint("🐸", style).bitmap;
    const Bitmap both = typesetter::paint("Mia 🐸", style).bitmap;
    noMemoryForMasks = false;

    ASSERT_GT(outlined(frog), 500);
    EXPECT_EQ(outlined(frogUnoutlined), 0);
    EXPECT_GT(colouredPixels(frogUnoutlined), 500) << "the frog herself is drawn";
    EXPECT_NEAR(outlined(both), outlined(letters), outlined(letters) / 10) << "the letters keep their outline";
}

// Its picture's every pixel would be a piece of the path to stroke.
TEST_F(StockFonts, OutlineAnEmojiAtAboutTheCostOfLetters) {
    const TextStyle style{.font = "Stock", .fontSize = 40, .outlineColor = {255, 0, 255}, .outlineWidth = 4};
    const auto fastest = [&style](const std::string& text) {
        double least = std::numeric_limits<double>::infinity();
        for (int time = 0; time < 5; ++time) {
            const auto start = std::chrono::steady_clock::now();
            typesetter::paint(text, style);
            least = std::min(least, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        return least;
    };
    EXPECT_LT(fastest("Mia 🐸💙"), 3 * fastest("Mia ♥ ☆ ★"));
}

TEST_F(StockFonts, LendNoLatinLetterToAnotherScriptsFamily) {
    for (const char* path : {kAndika, kNanum}) {
        EXPECT_FALSE(looksAlike("Bañarse, Mia!", path)) << path;
    }
}

}  // namespace
}  // namespace engine
