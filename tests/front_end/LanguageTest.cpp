/*
 * Chooses languages in the popup on the title and on the map, and checks the pictures, texts and
 * Java calls that follow. The fixture's settleOn() drops the calls of a screen's entrance, so
 * those taken afterwards come from the taps under test. A choice must survive a restart, while
 * closing the popup without one must leave its screen in place.
 */
#include "core/Globals.h"
#include "tests/front_end/FrontEndTest.h"

namespace dandrelle {
namespace {

using namespace testing;

using LanguageTest = FrontEndTest;

TEST_F(LanguageTest, EachButtonBringsItsTitleAndIsKeptOverARestart) {
    struct Choice {
        Vec2 button;
        int id;
        const char* title;
    };
    const std::vector<Choice> choices{
        {{180, 740}, 54, "MS_Chinese*"},     {{380, 740}, 19, "MS_French.png"},  {{580, 740}, 10, "MS_German.png"},
        {{180, 570}, 15, "MS_Spanish.png"},  {{380, 570}, 41, "MS_Russian.png"}, {{580, 570}, 29, "MS_Korean.png"},
        {{180, 400}, 26, "MS_Japanese.png"}, {{380, 400}, 34, "MS_Dutch.png"},   {{580, 400}, 2, "MS_Arabic.png"},
        {{180, 240}, 21, "MS_Hindi.png"},    {{380, 240}, 13, "MS_title_3.png"},
    };
    // This device language has no title picture, so the first title seen can only come from the
    // choice.
    setDeviceLanguage("it");
    settleOn(ScreenId::Title);
    for (const auto& [button, id, title] : choices) {
        SCOPED_TRACE(title);
        tap("MS_multi.png");
        tap(inRoom(button));
        EXPECT_THAT(takeCalls(), Contains(JavaCall{"call_multilang", {std::to_string(id)}}));
        EXPECT_FALSE(isMultiLanguagePopupOpen);
        wait(4.2);
        EXPECT_TRUE(shows(title));
        EXPECT_FALSE(shows("PopUp_Box.png"));

        restart();
        settleOn(ScreenId::Title);
        EXPECT_TRUE(shows(title));
    }
}

TEST_F(LanguageTest, AChoiceOnTheMapLeadsToTheTitleAndRenamesTheBoards) {
    settleOn(ScreenId::Map);
    EXPECT_THAT(texts(), Contains("Sleeping"));
    tap("MS_multi.png");
    tap("Language_2.png");
    waitForScreen("MainScreen", 0.15);
    settleOn(ScreenId::Map);
    EXPECT_THAT(texts(), Contains("Schlafen"));
}

TEST_F(LanguageTest, ThePopupShieldsItsScreenAndEitherWayOfClosingBringsThePromotionBack) {
    // Four rounds: two screens, each with two ways of closing.
    for (const ScreenId holder : {ScreenId::Title, ScreenId::Map}) {
        for (const bool byKey : {false, true}) {
            settleOn(holder);
            const std::string name = screen();
            SCOPED_TRACE(name + (byKey ? ", back key" : ", close button"));
            tap("MS_multi.png");
            EXPECT_TRUE(isMultiLanguagePopupOpen);
            EXPECT_THAT(takeMethods(), IsSupersetOf({"mainScreenFalse", "hideMore"}));
            wait(3.1);
            // A button of the screen beneath is tapped, and no call may come of it.
            tap(holder == ScreenId::Title ? "MS_share.png" : "MS_prev.png");
            EXPECT_THAT(takeMethods(), IsEmpty());

            byKey ? back() : tap("PopUp_Close.png");
            std::vector<std::string> expected{"showMore"};
            // The lists are compared whole, so the order counts, and on the map showMore must come
            // alone.
            if (holder == ScreenId::Title) expected.emplace_back("mainScreenTrue");
            EXPECT_EQ(takeMethods(), expected);
            EXPECT_FALSE(isMultiLanguagePopupOpen || shows("PopUp_Box.png"));
            // A key press or tap that also reached the screen beneath would have started a fade by
            // now.
            wait(1);
            EXPECT_EQ(screen(), name);
        }
    }
}

}  // namespace
}  // namespace dandrelle
