/*
 * Plays the two card games level by level through the taps of `MiniGameTest`, which finds the
 * right cards by their picture names. The long tests compare the number of cards with a table of
 * bands and the stored record with the level just won. The others tap wrongly on purpose, or start
 * far beyond the usual levels. The records differ: Happy Face stores the level won, Memory the one
 * after it.
 */
#include <map>
#include <set>

#include "tests/mini_games/MiniGameTest.h"

namespace dandrelle {
namespace {

using testing::Contains;

using HappyFaceTest = MiniGameTest;
using MemoryTest = MiniGameTest;

/// The number of cards from each level on.
using Bands = std::map<int, std::size_t>;

// Steps back from the first band that starts above the level. With bands at 7 and 14, level 13
// finds 14 and steps back to 7, which gives 6 cards. The level must not lie below the first band,
// as nothing comes before it.
std::size_t cardsAt(int level, const Bands& bands) {
    return std::prev(bands.upper_bound(level))->second;
}

TEST_F(HappyFaceTest, AllFiftyLevelsCanBeWon) {
    const Bands bands{{1, 4}, {7, 6}, {14, 8}, {22, 10}, {30, 12}, {40, 16}};
    std::set<std::pair<float, float>> happyPlaces;
    start(GameNumber::HappyFace);
    for (int level = 1; level <= 50; ++level) {
        ASSERT_EQ(findAll("character_*").size(), cardsAt(level, bands)) << "level " << level;
        ASSERT_EQ(findAll("character_*_1.png").size(), 1U) << "level " << level;
        const Vec2 happy = centreOf("character_*_1.png");
        happyPlaces.emplace(happy.x, happy.y);
        winCardLevel();
        ASSERT_EQ(store().getInt(keys::kHappyFaceRecord), level);
    }
    // Six bands give a bound of 12, so at least 13 different places are needed. A fixed place for
    // each number of cards would give no more than 6.
    EXPECT_GT(happyPlaces.size(), 2 * bands.size()) << "the cards are shuffled";
    EXPECT_TRUE(shows(kCongratulations));
    answer("thanks-button.png");
    EXPECT_EQ(screen(), kHub);
}

TEST_F(HappyFaceTest, AWrongFaceCostsOnlyAMoment) {
    start(GameNumber::HappyFace);
    tap("character_3_2.png");
    EXPECT_THAT(takeSounds(), Contains("wrong tap.mp3"));
    // Comes too early: the right face does not count until the moment after a wrong one is over.
    solveCards();
    EXPECT_EQ(recordOf(GameNumber::HappyFace), 0);
    wait(0.8);
    solveCards();
    EXPECT_EQ(recordOf(GameNumber::HappyFace), 1);
}

TEST_F(MemoryTest, TwelveLevelsCanBeWon) {
    const Bands bands{{1, 4}, {2, 6}, {4, 8}, {6, 10}, {8, 12}};
    start(GameNumber::Memory);
    for (int level = 1; level <= 12; ++level) {
        ASSERT_EQ(memoryCards().size(), cardsAt(level, bands)) << "level " << level;
        for (const ShownNode& card : memoryCards()) {
            ASSERT_EQ(findAll(card.name).size(), 2U) << "level " << level;
        }
        winCardLevel();
        ASSERT_EQ(store().getInt(keys::kMemoryRecord), level + 1);
    }
}

TEST_F(MemoryTest, GoesOnBeyondLevelOneHundred) {
    start(GameNumber::Memory);
    // Set only after `start`, because a game chosen in the hub begins at level 1. Entering the
    // screen directly keeps the 101.
    MemoryLevel = 101;
    enter(ScreenId::MemoryGame);
    EXPECT_EQ(memoryCards().size(), 12U);
    solveCards();
    EXPECT_EQ(recordOf(GameNumber::Memory), 102);
}

TEST_F(MemoryTest, AFailedTurnIsCoveredAgainAndAFoundPairIsNot) {
    start(GameNumber::Memory);
    winCardLevel();
    const auto cards = memoryCards();
    // Taps the cards in order, lets them turn, and counts those still fully covered. Level 2 has
    // six cards, and sorting by name makes the pairs 0 and 1, 2 and 3, 4 and 5.
    const auto turn = [&](std::initializer_list<int> indices) {
        for (const int index : indices) {
            tap(cards.at(index).box.centre());
        }
        wait(0.6);
        const auto covers = findAll("Memory_Card_UpperBox.png");
        return std::ranges::count(covers, kOpaque, &ShownNode::opacity);
    };
    EXPECT_EQ(turn({0, 0}), 5) << "a card is no pair with itself";
    EXPECT_EQ(turn({1}), 4);
    // Cards 2 and 4 differ and are covered again. Had the tap on 5 counted, it would have stayed
    // open or made a pair with 4.
    EXPECT_EQ(turn({2, 4, 5}), 4) << "a third card waits until the two are covered";
    EXPECT_THAT(takeSounds(), Contains("wrong  tap.mp3").Times(1));
    // Card 0 is already found and must not count as the first of a new pair, or 4 and 5 would no
    // longer match.
    turn({0, 4, 5, 3, 2});
    EXPECT_EQ(recordOf(GameNumber::Memory), 3);
}

}  // namespace
}  // namespace dandrelle
