/*
 * Measures labels and the ink they leave in a shot, over Latin, Arabic, Japanese, Korean and
 * Chinese text. The helpers work on one label per test, so a text, box or font size stays in force
 * until it is set again; sizeOf() too leaves its text behind. Expected values mostly come from the
 * same label with another text, or from the space left over in its box.
 */
#include "tests/engine/AssetTest.h"

namespace engine {
namespace {

class Labels : public AssetTest {
protected:
    void SetUp() override {
        writeFile("broken.ttf", "no font");
        start();
        label_ = place<Label>({100, 100}, "", "Stock", 30.f);
    }

    Size sizeOf(const std::string& text) {
        label_->setText(text);
        return label_->textSize();
    }

    Ptr<Label> label_;
};

TEST_F(Labels, HaveTheirTextsSizeOrTheirBoxsAndWrapInsideIt) {
    const Size line = sizeOf("one two three");
    EXPECT_EQ(label_->size(), line);
    label_->setFontSize(60);
    EXPECT_NEAR(label_->size().width, 2 * line.width, 0.1);

    label_->setFontSize(30);
    label_->setBox({90, 40});
    EXPECT_EQ(label_->size(), (Size{90, 40}));
    EXPECT_LE(label_->textSize().width, 90);
    // The three words get a line each; together they are taller than the 40 of the box, whose size
    // stays as set.
    EXPECT_EQ(label_->textSize().height, 3 * line.height);
    EXPECT_LT(shoot().ink().y, 30) << "lines below the box are still drawn";
}

TEST_F(Labels, BreakAWordOnlyWhenNoLineCanHoldIt) {
    label_->setBox({130, 100});
    for (const auto& [text, lines] : {std::pair{"카드 맞추기", "카드\n맞추기"},
                                      {"えが さがし", "えが\nさがし"},
                                      {"あかさたなは", "あかさた\nなは"},
                                      {"えが \u2068さがしも\u2069", "えが\n\u2068さがしも\u2069"}}) {
        // The breaks put in by hand give the expected shape. A space is where a line breaks first;
        // the six letters without one split after the fourth, as 130 holds four of about 30.
        label_->setText(lines);
        const Rect expected = shoot().ink();
        label_->setText(text);
        EXPECT_NEAR(shoot().ink().width, expected.width, 1) << text;
    }
}

TEST_F(Labels, AlignInsideTheirBoxAndStartALineOnTheSideThatItIsWrittenFrom) {
    label_->setBox({180, 180});
    const std::tuple<TextAlign, TextAnchor, Vec2> cases[] = {
        {TextAlign::Start, TextAnchor::Top, {0, 1}},
        {TextAlign::Centre, TextAnchor::Middle, {0.5f, 0.5f}},
        {TextAlign::End, TextAnchor::Bottom, {1, 0}},
    };
    // A name set apart, alone, is written from left to right like the text around it would be.
    for (const auto& [text, rightToLeft] : {std::pair{"Hop", false}, {"سلام", true}, {"\u2068سلام\u2069", false}}) {
        const Size size = sizeOf(text);
        for (const auto& [horizontal, vertical, share] : cases) {
            label_->setAlignment(horizontal, vertical);
            const Vec2 shareOnTheLeft{rightToLeft ? 1 - share.x : share.x, share.y};
            // The box spans 10 to 190. A text 60 wide leaves 120 spare: at the start, its centre
            // is at 40 when written from the left, or at 160 from the right.
            const Vec2 expected = 10.f + size.centre() + shareOnTheLeft * Vec2{180 - size.width, 180 - size.height};
            const Vec2 centre = shoot().ink().centre();
            EXPECT_NEAR(centre.x, expected.x, 3) << text;
            // The ink need not fill the line's height evenly, hence the wider range.
            EXPECT_NEAR(centre.y, expected.y, 8) << text;
        }
    }
}

TEST_F(Labels, WrapAParagraphFromTheSideThatItIsWrittenFrom) {
    const float lineHeight = sizeOf("Hop").height;
    label_->setBox({180, 180});
    // The second line is the shorter. A name set apart leaves the sentence around it its own direction.
    for (const auto& [text, rightToLeft] :
         {std::pair{"Hop hop hop", false}, {"سلام عليكم صديقي", true}, {"\u2068ليلى\u2069 plays with you", false}}) {
        label_->setText(text);
        ASSERT_EQ(label_->textSize().height, 2 * lineHeight) << text;
        // The first line's tails hang a little into the second's band.
        const Rect secondLine = shoot().inkWithin({0, 180 - 2 * lineHeight, 200, lineHeight + 5});
        EXPECT_NEAR(rightToLeft ? secondLine.x + secondLine.width : secondLine.x, rightToLeft ? 190 : 10, 3) << text;
        // A line as wide as the box would touch both sides and tell nothing.
        EXPECT_LT(secondLine.width, 150) << text;
    }
}

TEST_F(Labels, ASentenceKeepsItsOwnDirectionWhateverNameIsSetApartInIt) {
    // The ink of either end, a letter wide, as high as that letter reaches: "ليلى" ends low on its left and starts
    // tall on its right, while "you" is low at its right end: the ends tell which word stands where.
    constexpr int kSide = 480;
    label_->setPosition({kSide / 2.f, 100});
    const auto ends = [this](const char* text) {
        label_->setText(text);
        const Shot shot = shoot(kSide);
        const Rect ink = shot.ink();
        constexpr float kPart = 12;
        return std::pair{shot.inkWithin({ink.x, 0, kPart, kSide}),
                         shot.inkWithin({ink.x + ink.width - kPart, 0, kPart, kSide})};
    };
    const Rect leftOfName = ends("ليلى").first;
    const Rect rightOfYou = ends("you").second;
    // If the name set the sentence's direction, it would stand at the right end and "you" would
    // not.
    const auto [left, right] = ends("\u2068ليلى\u2069 is wishing to play with you");
    for (const auto& [part, expected] : {std::pair{left, leftOfName}, {right, rightOfYou}}) {
        EXPECT_NEAR(part.y, expected.y, 1);
        EXPECT_NEAR(part.height, expected.height, 1);
    }
}

TEST_F(Labels, AnOutlineGrowsOutwardsAndAShadowFallsWhereItIsTold) {
    label_->setFontSize(80);
    label_->setText("H");
    label_->setTextColor(kGreen);
    const Rect plain = shoot().extentOf(kGreen);
    const Size size = label_->size();

    label_->setOutline(kRed, 6);
    label_->setShadow(kBlue, {10, -20});
    const Shot shot = shoot();
    EXPECT_EQ(label_->size(), size);
    const auto expectEdges = [&](Color color, float left, float bottom) {
        EXPECT_NEAR(shot.extentOf(color).x, plain.x + left, 1);
        EXPECT_NEAR(shot.extentOf(color).y, plain.y + bottom, 1);
    };
    expectEdges(kGreen, 0, 0);
    expectEdges(kRed, -6, -6);
    // The outline casts a shadow too: 10 - 6 puts its left edge at 4, and -20 - 6 puts its lower
    // edge at -26.
    expectEdges(kBlue, 4, -26);

    label_->setOpacity(128);
    // A point in the left stem. No red in it shows that the label fades as one: the outline under
    // the letter does not shine through.
    EXPECT_THAT(shoot().at(static_cast<int>(plain.x) + 4, 100), Looks(Color{0, 128, 0}));
}

TEST_F(Labels, ArabicIsJoinedAndRunsFromRightToLeft) {
    EXPECT_LT(sizeOf("ببب").width, 0.8f * 3 * sizeOf("ب").width);

    // A tall alef comes first, then low dots: the tall stroke must stand at the right end.
    label_->setText("ا.....");
    const Shot shot = shoot();
    const Rect ink = shot.ink();
    // Four below the top of the ink, where the alef reaches and the dots do not.
    const int nearTheTop = static_cast<int>(ink.y + ink.height) - 4;
    EXPECT_NE(shot.at(static_cast<int>(ink.x + ink.width) - 3, nearTheTop), kBlack);
    EXPECT_EQ(shot.at(static_cast<int>(ink.x) + 3, nearTheTop), kBlack);
}

TEST_F(Labels, ScriptsWithoutSpacesWrapToo) {
    // A height of 0 leaves the height to the text. Three characters of 30 fit in 100 and a fourth
    // would not, hence lines of about 90.
    label_->setBox({100, 0});
    for (const char* text : {"给宝宝洗个澡吧", "あかちゃんをあらおう"}) {
        EXPECT_NEAR(sizeOf(text).width, 90, 4) << text;
        EXPECT_GT(label_->size().height, 100);
    }
}

TEST_F(Labels, TakeAnyBytesAsPlainTextAndSurviveABrokenFont) {
    // Read as markup, this would be as wide as one "a"; as plain text it is eight characters.
    EXPECT_GT(sizeOf("<b>a</b>").width, 4 * sizeOf("a").width);
    for (const char* text : {"\xff\xfe a \xc3", "%s %n {}"}) {
        label_->setText(text);
        EXPECT_FALSE(shoot().ink().empty());
    }
    for (const char* text : {"", " \n "}) {
        label_->setText(text);
        EXPECT_TRUE(shoot().ink().empty());
    }
    // Sized like the same text in "Stock", which takes the place of the broken font.
    EXPECT_EQ(make<Label>("abc", "broken.ttf", 30.f)->size(), sizeOf("abc"));
    expectOneWarningEach({"broken.ttf"});
}

}  // namespace
}  // namespace engine
