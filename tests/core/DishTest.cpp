/*
 * Checks how the stored list of foods fills, closes up after a removal and survives a restart.
 * Foods sit in slots 1 to 50 without gaps, while positions belong to the slots themselves. The
 * tests work on the static Database, which the fixture initializes first and some tests initialize
 * again to load what was saved.
 */
#include "core/Database.h"
#include "tests/support/PlayTest.h"

namespace dandrelle {
namespace {

using namespace testing;

class DishTest : public PlayTest {
protected:
    DishTest() { Database::initialize(); }

    static void add(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            Database::AddFruit(name);
        }
    }

    static std::vector<std::string> foods() {
        std::vector<std::string> names;
        for (int slot = 1; slot <= Database::getNumberOfFruit(); ++slot) {
            names.push_back(Database::GetFruit(slot));
        }
        return names;
    }
};

TEST_F(DishTest, ARemovalClosesTheGapAndLeavesThePositionsWithTheirSlots) {
    add({"a", "b", "c", "d"});
    Database::setFruitPosition(2, {130.9F, 329.6F});
    // Slot 2 keeps its position although "c" moves into it from slot 3. The fractions are dropped,
    // so 130.9 is read back as 130.
    EXPECT_TRUE(Database::removeFruitAtIndex(2));
    quit();
    Database::initialize();
    EXPECT_THAT(foods(), ElementsAre("a", "c", "d"));
    EXPECT_EQ(Database::GetFruit(4), "");
    EXPECT_THAT(Database::getFruitPosition(2), IsAt(130, 329));
    EXPECT_THAT(Database::getFruitPosition(50), IsAt(12527, 330));
}

TEST_F(DishTest, RefusesAFiftyFirstFoodAndARemovalFromAFreeSlot) {
    EXPECT_FALSE(Database::removeFruitAtIndex(1));
    for (int food = 1; food <= 51; ++food) {
        EXPECT_EQ(Database::AddFruit("food"), food <= 50);
    }
    EXPECT_FALSE(Database::removeFruitAtIndex(0) || Database::removeFruitAtIndex(51));
    EXPECT_TRUE(Database::removeFruitAtIndex(1));
    EXPECT_THAT(foods(), SizeIs(49));
    EXPECT_EQ(Database::GetFruit(50), "");
}

TEST_F(DishTest, TheTidyLooksAtEachSlotOnce) {
    // Removing "a0" moves "b0" into slot 1, which has already been looked at. Slot 2 now holds
    // "c0", which goes too, so "b0" and "d" are left.
    add({"a0", "b0", "c0", "d"});
    Database::initialize();
    EXPECT_THAT(foods(), ElementsAre("b0", "d"));
}

}  // namespace
}  // namespace dandrelle
