/*
 * Tests the screen from which the mini games are chosen, together with the score board, the hearts
 * and the baby shown there. Most tests open the board or a game and then try what could upset it:
 * a tap behind the popup, a change of mind in the middle of a slide, a level that rises meanwhile.
 * They judge by the screen's name, the visible texts and pictures and a few globals. Slides take
 * about a second, which is why 1.1 s pass before a result is read.
 */
#include "hud/Hearts.h"
#include "tests/mini_games/MiniGameTest.h"

namespace dandrelle {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::MatchesRegex;
using testing::Not;

class HubTest : public MiniGameTest {
protected:
    static constexpr const char* kTrophy = "Minigame_Highest Score.png";
    static constexpr const char* kBoard = "Highest Score  Popup.png";

    void leaveGame() {
        back();
        answer(kYes);
    }
};

TEST_F(HubTest, TheBoardShowsTheRecordsOfTheGamesThatWerePlayed) {
    // Stands for a fruit game played earlier under another name, while Happy Face is really played
    // below. Memory has no record.
    store().setInt(keys::kFruitRecord, 17);
    store().setString("UserName[3]", "Ada");
    start(GameNumber::HappyFace);
    winCardLevel();
    winCardLevel();
    leaveGame();

    tap(kTrophy);
    wait(1.1);
    EXPECT_THAT(texts(), IsSupersetOf({"Level 2", "\u2068Mia\u2069", "Level 17", "\u2068Ada\u2069"}));
    // One date for each of the two games that have a record.
    EXPECT_THAT(texts(), Contains(MatchesRegex("20[0-9]{2}-[01][0-9]-[0-3][0-9]")).Times(2));
    EXPECT_THAT(texts(), Not(Contains("Level 0")));

    // The thumbnail lies behind the open board, so this tap must not start the game.
    tap("Minigame_thumb1.png");
    tap(kCloseButtonPicture);
    wait(1.1);
    EXPECT_EQ(screen(), kHub);
    EXPECT_FALSE(shows(kBoard));
}

TEST_F(HubTest, TheBoardNamesTheGamesInThePlayersLanguage) {
    setDeviceLanguage("fr");
    enter(ScreenId::MiniGameHub);
    tap(kTrophy);
    wait(1.1);
    EXPECT_TRUE(shows("Coupe les fruits"));
    EXPECT_FALSE(shows("minigame_titleimg*"));
}

TEST_F(HubTest, TheBoardComesBackWhenReopenedMidSlideAndTheBackKeyClosesItFirst) {
    enter(ScreenId::MiniGameHub);
    tap(kTrophy);
    wait(1.1);
    const Vec2 open = centreOf(kBoard);
    // Closes the board but leaves it only 0.1 s to slide away before it is opened again. It must
    // still come to rest in its old place.
    back();
    wait(0.1);
    tap(kTrophy);
    wait(1.1);
    EXPECT_NEAR(centreOf(kBoard).x, open.x, 0.1);

    back();
    wait(1.1);
    EXPECT_EQ(screen(), kHub);
    EXPECT_FALSE(shows(kBoard));
    back();
    waitForScreen("LevelScreen", 2);
}

TEST_F(HubTest, ReachingLevelFourEarnsOneHeart) {
    // Two wins lead only to level 3 and earn nothing, and the third reaches level 4. The last
    // round wins nothing and shows that leaving a game again does not earn the heart twice.
    for (const auto& [levelsWon, hearts] : {std::pair{2, 0}, {3, 1}, {0, 1}}) {
        start(GameNumber::Memory);
        EXPECT_EQ(memoryCards().size(), 4U);
        for (int won = 0; won < levelsWon; ++won) {
            winCardLevel();
        }
        leaveGame();
        EXPECT_EQ(Heart_Count, hearts) << "after " << levelsWon << " levels";
    }
}

TEST_F(HubTest, ALevelThatRisesWhileTheBoardIsOpenIsCelebratedInFrontOfIt) {
    // With the bar this close to full, the heart that level 4 in Memory brings is enough to raise
    // the level.
    store().setFloat(keys::kHeartBar, 99);
    MemoryLevel = 4;
    enter(ScreenId::MiniGameHub);
    tap(kHeartPicture);
    tap(kTrophy);
    waitForShown("LevelUp_Popup.png", 4);
    wait(1.1);

    // Both popups have a close button with this picture, and `tap` takes the topmost that can be
    // seen. So the first tap closes the celebration, and the second the board.
    tap(kCloseButtonPicture);
    wait(0.5);
    EXPECT_FALSE(shows("LevelUp_Popup.png"));
    EXPECT_TRUE(Is_boardpopup);
    tap(kCloseButtonPicture);
    wait(1.1);
    EXPECT_FALSE(shows(kBoard));
}

TEST_F(HubTest, TheHomeButtonTappedOnTheWayIntoAGameDoesNotLockIt) {
    for (const GameNumber game : kGames) {
        enter(ScreenId::MiniGameHub);
        tap(getFormatedString("Minigame_thumb%d.png", number(game)));
        // Ends as soon as input is free and the transition is over, so the home button is tapped
        // at the earliest moment.
        waitForUnlock();
        tap("common_homebtn.png");
        wait(5);
        EXPECT_FALSE(isLocked()) << screen();
    }
}

TEST_F(HubTest, WhileSheSleepsAGameOnlyAsksOnceToGoToHerBed) {
    store().setBool(keys::kAsleep, true);
    enter(ScreenId::MiniGameHub);
    EXPECT_EQ(baby().opacity, 0);
    for (const char* button : {"Minigame_thumb1.png", "Minigame_thumb3.png", kTrophy}) {
        tap(button);
        wait(1.1);
    }
    EXPECT_EQ(screen(), kHub);
    // `findAll` also counts hidden copies, so messages stacked by the three taps would show up
    // here.
    EXPECT_EQ(findAll("\u2068Mia\u2069 is tired help her go to bed").size(), 1U);
    EXPECT_FALSE(shows(kBoard));
}

TEST_F(HubTest, ButterfliesKeepFlyingAndSheShowsHerWish) {
    growTo(Stage::Girl);
    // The need set to 0 is the one that her hungry animation answers to.
    setNeeds(90, 0, 90, 90);
    enter(ScreenId::MiniGameHub);
    // A minute shows that the butterflies go on, and do not just finish a first flight.
    wait(60);
    EXPECT_EQ(baby().animation, "1_Phase_Hungry");
    const Vec2 before = centreOf("Butterfly.json");
    wait(2);
    // Adds the sideways and upward distances, so a flight in either direction counts.
    EXPECT_GT(std::abs(centreOf("Butterfly.json").x - before.x) + std::abs(centreOf("Butterfly.json").y - before.y),
              20);
}

}  // namespace
}  // namespace dandrelle
