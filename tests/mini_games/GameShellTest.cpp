/*
 * Checks what the three mini games share: instructions, countdown, time bar, quit question and the
 * offer to play again. Each game is a `GameCase` with its pictures and timings, and
 * `GameShellTest` runs every test once for each of them. `CardGameTest` adds tests that win levels
 * by tapping cards, so it is run for the two card games only. Times are counted from a tap to the
 * first movement of the time bar, so a wait made before `waitForClock` has to be added to its
 * result.
 */
#include "tests/mini_games/MiniGameTest.h"

namespace dandrelle {
namespace {

/// The times are those until the time bar starts to fill.
struct GameCase {
    GameNumber game;
    const char* screen;
    const char* instructions;
    double fromHub;
    double fromSkip;
    // Counted from half a second after the tap on Yes: `answer` waits 1.7 s after it, of which the
    // test adds 1.2 s.
    double fromReplay;
    double secondsPerLevel;
};

void PrintTo(const GameCase& game, std::ostream* out) {
    *out << game.screen;
}

constexpr GameCase kHappyFace{
    GameNumber::HappyFace, "HappyFaceFound", "findHappy_StartHint_i5.png", 11.07, 5.55, 4.8, 10};
constexpr GameCase kMemory{GameNumber::Memory, "Memory_Card_View", "Memory_Card_Hint_i5.png", 11.07, 5.55, 4.8, 25};
constexpr GameCase kFruit{GameNumber::Fruit, "Fruit_Crush_Game", "bg_i52.png", 9.3, 4.8, 3.8, 15};

class GameShellTest : public MiniGameTest, public testing::WithParamInterface<GameCase> {
protected:
    void askToQuit(bool byBackKey) { byBackKey ? back() : tap(kCloseButtonPicture); }
};

TEST_P(GameShellTest, RunsOutOfTimeIsPlayedAgainAndIsLeft) {
    choose(GetParam().game);
    wait(2);
    EXPECT_TRUE(shows(GetParam().instructions));
    // The back key must change nothing here. For Happy Face the bar still starts 11.07 s after the
    // hub, about 9.07 s from now.
    back();
    EXPECT_NEAR(2 + waitForClock(), GetParam().fromHub, kFewSteps);
    EXPECT_FALSE(isTryPopupOpen);
    EXPECT_NEAR(waitUntil([] { return isTryPopupOpen; }), GetParam().secondsPerLevel, kFewSteps);

    answer(kYes);
    EXPECT_EQ(screen(), GetParam().screen);
    EXPECT_NEAR(1.2 + waitForClock(), GetParam().fromReplay, kFewSteps) << "without the instructions";

    // Lets the time run out a second time, now to answer No.
    waitForShown(kPlayAgain);
    answer(kNo);
    EXPECT_EQ(screen(), kHub);
    EXPECT_FALSE(isLocked());
    // No level was won in either round, so there is no record.
    EXPECT_EQ(recordOf(GetParam().game), 0);
}

TEST_P(GameShellTest, SkippingTheInstructionsCountsDownOnce) {
    choose(GetParam().game);
    wait(2);
    tap(kCloseButtonPicture);
    EXPECT_NEAR(waitForClock(), GetParam().fromSkip, kFewSteps);
    EXPECT_FALSE(shows(GetParam().instructions));
    wait(6);
    // The bar runs from 0 to 100 over the level. After 6 s it stands at 60 for Happy Face, 24 for
    // Memory and 40 for the fruit game.
    EXPECT_NEAR(clock(), 100 * 6 / GetParam().secondsPerLevel, 0.5);
    // The 6 s also give a countdown left over from the skipped instructions the time to be heard.
    EXPECT_THAT(takeSounds(), testing::Contains("3 2 1 Go.mp3").Times(1));
}

TEST_P(GameShellTest, TheQuitQuestionStopsTheClockUntilItIsAnswered) {
    start(GetParam().game);
    for (const bool byBackKey : {false, true}) {
        // Happy Face allows 10 s. The clock runs for at most 2 + 1.7 + 2 + 1.7 + 2 = 9.4 s plus a
        // few steps in this test, so longer waits would let the time run out.
        wait(2);
        askToQuit(byBackKey);
        const float stoppedAt = clock();
        // Longer than the 25 s of the longest level, so a clock that went on would have run out.
        wait(30);
        ASSERT_TRUE(shows(kQuit));
        EXPECT_EQ(clock(), stoppedAt);

        byBackKey ? back() : tap(kNo);
        wait(1.7);
        EXPECT_FALSE(shows(kQuit));
        if (GetParam().game == GameNumber::Fruit) {
            EXPECT_EQ(clock(), 0) << "the fruit game starts again";
            // The next round needs a running clock, or it would compare 0 with 0.
            waitForClock();
        } else {
            EXPECT_GT(clock(), stoppedAt);
        }
    }
    wait(2);
    askToQuit(/*byBackKey=*/false);
    answer(kYes);
    EXPECT_EQ(screen(), kHub);
    EXPECT_FALSE(isLocked());
}

INSTANTIATE_TEST_SUITE_P(Games, GameShellTest, testing::Values(kHappyFace, kMemory, kFruit));

class CardGameTest : public GameShellTest {};

TEST_P(CardGameTest, CardsWaitForTheCountdownAndForTheQuitQuestion) {
    choose(GetParam().game);
    // Falls within the countdown, which ends about 11 s after the choice, so these taps must not
    // count.
    wait(9);
    solveCards();
    waitForClock();
    back();
    solveCards();
    EXPECT_EQ(recordOf(GetParam().game), 0);
    answer(kNo);
    solveCards();
    // The first win stores 1 in Happy Face and 2 in Memory, so the check asks only for more than
    // 0.
    EXPECT_GT(recordOf(GetParam().game), 0);
}

TEST_P(CardGameTest, TheBackKeyCannotUndoAYesToTheQuitQuestion) {
    start(GetParam().game);
    back();
    wait(1.1);
    tap(kYes);
    back();
    back();
    waitForScreen(kHub, 2);
}

TEST_P(CardGameTest, ALevelWonAtTheLastMomentIsNotLost) {
    start(GetParam().game);
    // Leaves a quarter of a second for the winning taps. The 1.6 s that `winCardLevel` then waits
    // pass the old deadline.
    wait(GetParam().secondsPerLevel - 0.25);
    takeSounds();
    winCardLevel();
    EXPECT_THAT(takeSounds(), testing::Not(testing::Contains("pop up Window open.mp3")));
    // The bar stood at 97.5 in Happy Face or 99 in Memory before the win, so a low value means
    // that it was started anew.
    EXPECT_LT(clock(), 10);
}

TEST_P(CardGameTest, AShorterGameLeavesTheRecord) {
    start(GetParam().game);
    for (int won = 0; won < 3; ++won) {
        winCardLevel();
    }
    const int record = recordOf(GetParam().game);
    waitForShown(kPlayAgain);
    answer(kYes);
    waitForClock();
    // Four cards show that the new game is back at level 1 in either game.
    EXPECT_EQ(findAll("Memory_Card_DownBox.png").size(), 4U);
    solveCards();
    waitForShown("Level 2", 0.3);
    EXPECT_EQ(recordOf(GetParam().game), record);
}

INSTANTIATE_TEST_SUITE_P(Games, CardGameTest, testing::Values(kHappyFace, kMemory));

}  // namespace
}  // namespace dandrelle
