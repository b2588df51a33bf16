
/*
 * Covers the first launch and the title screen, from the values written for a new game to sharing,
 * sounds and the moving figures. FirstLaunchTest starts without a saved game, whereas TitleTest
 * has one under way. Several tests call restart() to tell what is stored from what lives only as
 * long as the run: the tutorial stays done, but the sound switches and the prepared dish start
 * afresh.
 */
#include <set>

#include "core/Database.h"
#include "core/Globals.h"
#include "core/demoClass.h"
#include "engine/graphics/Bitmap.h"
#include "tests/front_end/FrontEndTest.h"
#include "tests/support/LogCapture.h"

namespace dandrelle {
namespace {

namespace fs = std::filesystem;
using namespace testing;

using FirstLaunchTest = PlayTest;

TEST_F(FirstLaunchTest, StartsANewGameAndPlaysTheTutorialOnlyOnce) {
    launch();
    waitForScreen("MainScreen", 0.25);
    const Store::Values expected{
        {"GameLaunchFirstTime", true},
        {"GameLaunchFirstTimehelp", false},
        {"Level_Number", 1},
        {"WhichCharacter", 1},
        {"Can_GrowBaby", 0},
        {"Set_Dress_Crown", 1},
        {"Set_Animal", 1},
        {"Set_Wood", 0},
        {"Set_lamp", 0},
        {"Is_Sleep", false},
        {"Levelprogress5", 0.0F},
        {"UserName[4]", std::string()},
        {"Plateposix[10]", 2407.0F},
        {"Plateposiy[1]", 330.0F},
    };
    EXPECT_THAT(store().values(), IsSupersetOf(expected));
    EXPECT_EQ(Level_Number, 1);

    // Just past the four seconds in which the title takes no input.
    wait(4.1);
    tap("MS_play.png");
    EXPECT_NEAR(waitForScreen("TransitionRoundFade"), 0.5, 0.05);
    EXPECT_NEAR(waitForScreen("Phase_1_Tutorial"), 1, 0.05);

    // The same button now leads to the map, since the tutorial has been played.
    restart();
    wait(4.3);
    tap("MS_play.png");
    waitForScreen("LevelScreen", 2);
}

class TitleTest : public FrontEndTest {
protected:
    fs::path sharedPicture() const { return dataFolder() / kSavedPicture; }
};

TEST_F(TitleTest, LoadsTheSaveAndGivesHerNameToGamesThatHaveNone) {
    growTo(Stage::Toddler);
    store().setString("UserName[2]", "Ada");
    settleOn(ScreenId::Title);
    EXPECT_EQ(Level_Number, 10);
    EXPECT_EQ(WhichCharacter, Stage::Toddler);
    EXPECT_EQ(Can_GrowBaby, 1);
    // Slot 2 keeps its own name, slots 3 and 4 take the "Mia" of slot 1, and slot 0 stays empty.
    EXPECT_THAT(UserName, ElementsAre("", "Mia", "Ada", "Mia", "Mia"));
}

TEST_F(TitleTest, PreparesTheCardsAndTheDishOncePerRun) {
    settleOn(ScreenId::Title);
    EXPECT_THAT(std::span(ChangeMemory).first(10), ElementsAre(0, 2, 3, 3, 4, 4, 5, 5, 6, 6));
    EXPECT_EQ(ChangeMemory.back(), 6);

    // The added food serves as a marker. Entering the title again must not clear the dish, so the
    // count stays 1 until a new run empties it.
    Database::AddFruit("Food_0_0.png");
    settleOn(ScreenId::Title);
    EXPECT_EQ(Database::getNumberOfFruit(), 1);
    restart();
    settleOn(ScreenId::Title);
    EXPECT_EQ(Database::getNumberOfFruit(), 0);
}

TEST_F(TitleTest, SpeaksItsNameAndTakesNoInputForFourSeconds) {
    launch();
    takeCalls();
    waitForScreen("MainScreen");
    EXPECT_THAT(takeMethods(), ElementsAre("mainScreenTrue", "showMore"));
    EXPECT_EQ(audio().musicFile(), "main screen.mp3");
    // At 3.8 seconds a tap and the back key must call nothing. The key pressed 0.2 seconds later
    // gets through.
    wait(3.8);
    EXPECT_THAT(takeSounds(), Contains("Dandrelle.mp3").Times(1));
    tap("MS_play.png");
    back();
    EXPECT_THAT(takeMethods(), IsEmpty());
    wait(0.2);
    back();
    EXPECT_THAT(takeMethods(), ElementsAre("getInstance"));
}

TEST_F(TitleTest, TheSoundSwitchesLastForTheRunOnly) {
    settleOn(ScreenId::Title);
    // The picture names the present state, so tapping the "on" picture switches off. The tap that
    // silences the effects is itself silent, and the one that restores them is heard.
    tap("MS_vocalon.png");
    EXPECT_THAT(takeSounds(), Not(Contains("other button.mp3")));
    tap("MS_soundon.png");
    settleOn(ScreenId::Map);
    EXPECT_EQ(audio().musicVolume(), 0);
    settleOn(ScreenId::Title);
    EXPECT_EQ(audio().musicVolume(), 0);
    EXPECT_EQ(audio().effectsVolume(), 0);

    tap("MS_vocalof.png");
    EXPECT_EQ(audio().effectsVolume(), 1);
    EXPECT_THAT(takeSounds(), Contains("other button.mp3"));
    // Switching the effects back on leaves the music off: the two switches are independent.
    EXPECT_TRUE(shows("MS_soundof.png"));
    restart();
    settleOn(ScreenId::Title);
    EXPECT_TRUE(shows("MS_soundon.png"));
    EXPECT_EQ(audio().musicVolume(), 1);
}

TEST_F(TitleTest, SharesAPictureWithoutTheButtons) {
    settleOn(ScreenId::Title);
    // Taken beforehand, to know where to look in the saved picture.
    const Vec2 playButton = centreOf("MS_play.png");
    tap("MS_share.png");
    EXPECT_THAT(takeCalls(), ElementsAre(JavaCall{"hideMore"}, JavaCall{"SaveImageAndroidJNI", {kSavedPicture}}));
    EXPECT_TRUE(shows("MS_play.png") && shows("MS_share.png"));

    // The button is green, and the sky behind it blue.
    const auto picture = readPng(sharedPicture());
    // The lines below read through the result, so the test must stop here if there is none.
    ASSERT_TRUE(picture);
    // The scene counts y from the bottom and the picture counts rows from the top, hence 1024
    // minus y. The point 45 units left of the centre would be green if the button had been left
    // in.
    const Color behind = picture->at(static_cast<int>(playButton.x) - 45, 1024 - static_cast<int>(playButton.y));
    EXPECT_GT(behind.b, behind.g);
    wait(1);
    EXPECT_THAT(takeMethods(), ElementsAre("showMore"));
}

TEST_F(TitleTest, SharesNothingWhenThePictureCannotBeWritten) {
    settleOn(ScreenId::Title);
    // A folder with something in it takes the picture's place, so no file can be written under
    // that name.
    fs::create_directories(sharedPicture() / "in the way");
    const LogCapture log;
    tap("MS_share.png");
    // Without a picture Java is not asked to share one, but the button must still come back.
    EXPECT_THAT(takeMethods(), ElementsAre("hideMore"));
    EXPECT_THAT(log.warnings, Contains(HasSubstr(kSavedPicture)));
    EXPECT_TRUE(shows("MS_share.png"));
}

TEST_F(TitleTest, TheTitleSpeaksWhenTappedButNotTwiceInARow) {
    struct Case {
        const char* language;
        const char* picture;
        // Seconds during which a further tap stays silent.
        double rest;
    };
    for (const auto& [language, picture, rest] : {Case{"en", "MS_back.png", 3}, Case{"fr", "MS_French.png", 3.6}}) {
        SCOPED_TRACE(language);
        quit();
        setDeviceLanguage(language);
        settleOn(ScreenId::Title);
        const Vec2 title = centreOf(picture);
        tap(title);
        // With a rest of 3 seconds the taps fall at about 0, 2.8 and 3.1. The first speaks, the
        // second is ignored and the third speaks again.
        wait(rest - 0.2);
        tap(title);
        EXPECT_THAT(takeSounds(), Contains("Dandrelle.mp3").Times(1));
        wait(0.3);
        tap(title);
        EXPECT_THAT(takeSounds(), Contains("Dandrelle.mp3"));
    }
}

TEST_F(TitleTest, ALanguageWithoutATitleShowsNone) {
    setDeviceLanguage("it");
    settleOn(ScreenId::Title);
    tap({225, 860});
    EXPECT_FALSE(shows("MS_title_*") || shows("MS_back.png"));
    EXPECT_THAT(takeSounds(), Not(Contains("Dandrelle.mp3")));
}

TEST_F(TitleTest, TheBabyAnswersOneTapAtATimeAndKeepsChangingMoods) {
    settleOn(ScreenId::Title);
    tap("stand_girl.json");
    // Either answer may come, so it is read once and the eight further taps are compared with it.
    const std::string answer = find("stand_girl.json").animation;
    EXPECT_THAT(answer, AnyOf("Tap", "Laugh"));
    for (int again = 0; again < 8; ++again) {
        tap("stand_girl.json");
        EXPECT_EQ(find("stand_girl.json").animation, answer);
    }
    // Sampling begins once she is fully opaque again, so that her answer to the tap is not counted
    // among the moods.
    waitUntil([&] { return find("stand_girl.json").opacity == kOpaque; }, 5);

    std::set<std::string> moods;
    // 240 looks, half a second apart, cover two minutes. All four moods must turn up in that time,
    // and no other.
    for (int look = 0; look < 240; ++look) {
        wait(0.5);
        moods.insert(find("stand_girl.json").animation);
    }
    EXPECT_THAT(moods, UnorderedElementsAre("Idle", "Laugh", "Idle_Step_2", "Idle_Step_2_EB"));
    EXPECT_THAT(takeSounds(), Contains("Stand baby_Laugh.mp3"));
    EXPECT_THAT(findAll("lvl_cloude2.png"), SizeIs(4)) << "clouds that have drifted past must go";
}

}  // namespace
}  // namespace dandrelle
