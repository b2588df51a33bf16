/*
 * Plays the fruit game by looking for flying pictures and tapping them, since the throws are not
 * laid down in the tests. `safeTarget` picks something to cut, `cutUntil` repeats that until a
 * counter or level is reached, and `cutBomb` hits a bomb on purpose. The tests read progress from
 * the counter on screen and from the globals `number_count` and `isTryPopupOpen`. Helpers that
 * assert return only from themselves, so their callers wrap them where the test must stop as well.
 */
#include <map>
#include <optional>

#include "tests/mini_games/MiniGameTest.h"

namespace dandrelle {
namespace {

using testing::Contains;
using testing::Not;

class FruitGameTest : public MiniGameTest {
protected:
    static constexpr const char* kBomb = "p3_MainFruit13.png";
    static constexpr const char* kLife = "fruitview_heart_progress.png";

    static bool isInView(const ShownNode& node) { return Rect{0, 50, 768, 900}.contains(node.box.centre()); }

    /// A fruit or a half that can be cut now, well clear of any bomb.
    std::optional<Vec2> safeTarget() const {
        // A bomb's own name also starts with "p3_Main", but its box meets itself in this list, so
        // it is never chosen.
        const auto bombs = findAll(kBomb);
        for (const ShownNode& node : findAll("p3_*")) {
            const bool cuttable =
                node.name.starts_with("p3_Main") || node.name.ends_with("_L.png") || node.name.ends_with("_R.png");
            const auto isNear = [&](const ShownNode& bomb) { return bomb.box.intersects(node.box); };
            if (cuttable && node.opacity == kOpaque && isInView(node) && std::ranges::none_of(bombs, isNear)) {
                return node.box.centre();
            }
        }
        return std::nullopt;
    }

    /// Taps at a child's pace until it is so.
    void cutUntil(const std::function<bool()>& isSo) {
        while (!isSo()) {
            ASSERT_FALSE(isTryPopupOpen) << "lost level " << number_count;
            if (const auto target = safeTarget()) tap(*target);
            wait(0.2);
        }
    }

    // No step passes between the last check and `centreOf`, so the point returned is where the
    // picture is now and can be tapped at once.
    Vec2 waitForFlying(std::string_view name) {
        waitUntil([&] { return shows(name) && isInView(find(name)); }, 10, name);
        return centreOf(name);
    }

    /// Only a level that starts like this sees three bombs.
    void winAsABombIsThrown() {
        ASSERT_NO_FATAL_FAILURE(cutUntil([&] { return shows("4/5"); }));
        waitUntil([&] { return !findAll(kBomb).empty(); });
        ASSERT_NO_FATAL_FAILURE(cutUntil([] { return number_count == 2; }));
        waitForUnlock();
    }

    // Taking the sounds empties the list, so every bomb has to be heard anew.
    void cutBomb() {
        tap(waitForFlying(kBomb));
        ASSERT_THAT(takeSounds(), Contains("bomb.mp3"));
    }
};

TEST_F(FruitGameTest, AllThirtyLevelsCanBeWon) {
    // Fruits to cut in the levels that differ from the usual 18: level 2 asks for 16, level 3 for
    // 18.
    const std::map<int, int> easier{{1, 5}, {2, 16}, {11, 12}, {21, 12}, {22, 16}};
    start(GameNumber::Fruit);
    // Ends at 29, because winning level 30 leads to no further level; its end is read from the
    // full counter instead.
    for (int level = 1; level < 30; ++level) {
        EXPECT_TRUE(shows(getFormatedString("0/%d", easier.contains(level) ? easier.at(level) : 18))) << level;
        ASSERT_NO_FATAL_FAILURE(cutUntil([&] { return number_count > level; }));
        EXPECT_TRUE(shows(levelText(level + 1)));
    }
    ASSERT_NO_FATAL_FAILURE(cutUntil([&] { return shows("18/18"); }));
    waitForShown(kCongratulations, 1.5);
    EXPECT_EQ(store().getInt(keys::kFruitRecord), 30);

    wait(5);
    EXPECT_THAT(findAll("p3_*"), testing::IsEmpty());
    EXPECT_THAT(findAll("All_Fruit_Particle.plist"), testing::IsEmpty());
    back();
    waitForScreen(kHub, 2);
}

TEST_F(FruitGameTest, AFingerHeldStillCutsAFruitAndAfterAMomentItsHalves) {
    start(GameNumber::Fruit);
    press(waitForFlying("p3_MainFruit*"));
    wait(0.15);
    EXPECT_TRUE(shows("1/5"));
    // The held finger has now cut both halves as well: one fruit and two halves make 3, and the
    // halves have become four pieces.
    wait(0.2);
    EXPECT_TRUE(shows("3/5"));
    EXPECT_EQ(findAll("p3_Fruit*").size(), 4U);
}

TEST_F(FruitGameTest, AFingerLiftedBetweenLevelsCutsNoMore) {
    start(GameNumber::Fruit);
    ASSERT_NO_FATAL_FAILURE(cutUntil([&] { return shows("4/5"); }));
    waitUntil([&] { return safeTarget().has_value(); });
    const Vec2 finger = *safeTarget();
    press(finger);
    // The fifth fruit has ended the level, so the finger is lifted while input is locked. The game
    // must still notice the release.
    ASSERT_TRUE(isLocked());
    release(finger);
    // Long enough for fruit of the next level to cross the old place of the finger, yet below the
    // 15 s a level lasts.
    wait(14);
    EXPECT_TRUE(shows("0/16"));
}

TEST_F(FruitGameTest, ThreeBombsInOneLevelEndTheGameAndLeaveAHigherRecord) {
    store().setInt(keys::kFruitRecord, 9);
    start(GameNumber::Fruit);
    cutBomb();
    EXPECT_EQ(findAll(kLife).size(), 2U);
    winAsABombIsThrown();
    // The life lost in the first level is back, so it takes three more bombs to end the game.
    EXPECT_EQ(findAll(kLife).size(), 3U);

    for (int bomb = 0; bomb < 3; ++bomb) {
        cutBomb();
    }
    EXPECT_THAT(findAll(kLife), testing::IsEmpty());
    EXPECT_NEAR(waitUntil([] { return isTryPopupOpen; }), 1, kFewSteps);
    // Longer than the 15 s of a level, so a clock still running would have opened a second popup
    // by now.
    wait(20);
    EXPECT_EQ(findAll(kPlayAgain).size(), 1U);
    EXPECT_THAT(takeSounds(), Not(Contains("throw.mp3")));
    EXPECT_EQ(recordOf(GameNumber::Fruit), 9);
}

TEST_F(FruitGameTest, AThirdBombCutBehindTheQuitQuestionAsksNoSecondOne) {
    start(GameNumber::Fruit);
    winAsABombIsThrown();
    cutBomb();
    cutBomb();

    waitForFlying(kBomb);
    // The finger goes down in a corner before the question opens, so the stroke is already under
    // way when it moves onto the bomb behind the popup.
    press({5, 5});
    back();
    move(centreOf(kBomb));
    wait(2);
    EXPECT_THAT(takeSounds(), Contains("bomb.mp3"));
    EXPECT_TRUE(shows(kQuit));
    EXPECT_FALSE(shows(kPlayAgain));
}

}  // namespace
}  // namespace dandrelle
