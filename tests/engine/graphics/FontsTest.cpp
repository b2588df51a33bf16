#include <fstream>
#include <sstream>

#include "tests/engine/AssetTest.h"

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

TEST_F(StockFonts, LendNoLatinLetterToAnotherScriptsFamily) {
    for (const char* path : {kAndika, kNanum}) {
        EXPECT_FALSE(looksAlike("Bañarse, Mia!", path)) << path;
    }
}

}  // namespace
}  // namespace engine
