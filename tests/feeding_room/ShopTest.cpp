/*
 * Buys food through the shop that opens from a cart on the table, and follows it to the plates,
 * the store and the next visit. Each purchase and each change of tab locks the room, so the
 * helpers wait before the next tap. Several tests page to the end of the strip first, where a new
 * food changes the view and the arrows.
 */
#include "core/Format.h"
#include "core/Globals.h"
#include "tests/feeding_room/FeedingRoomTest.h"

namespace dandrelle {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class ShopTest : public FeedingRoomTest {
protected:
    void chooseTab(int category) {
        tap(getFormatedString("Eatshop_mainthumb%d.png", category));
        waitForUnlock();
    }
};

TEST_F(ShopTest, EveryFoodCanBeBoughtAndIsKeptOverARestart) {
    enterWithFoods(0);
    EXPECT_THAT(onTheTable(), ElementsAre(kCart, kCart, kCart));
    // With nothing to page through, neither arrow shows.
    EXPECT_EQ(arrows(), Opacities(0, 0));
    tap(plate(2));
    for (int category = 1; category <= kFoodCategories; ++category) {
        chooseTab(category);
        for (int item = 1; item <= kFoodsPerCategory; ++item) {
            buy(category, item);
        }
    }
    tap("fruitview_close.png");
    EXPECT_NEAR(waitUntil([] { return !IsFoodShopOPen; }), 1.35, 0.05);
    // The flag falls first; the close button needs a moment longer to go.
    wait(0.1);
    EXPECT_TRUE(findAll("fruitview_close.png").empty());
    EXPECT_THAT(onTheTable(), ElementsAre(food(1), food(2), food(3)));
    EXPECT_EQ(arrows(), Opacities(kDimmed, kOpaque));

    restart();
    enter(ScreenId::FeedingRoom);
    EXPECT_EQ(store().getInt(keys::kFoodCount), 24);
    // With 24 foods, 21 pages bring the last three into view.
    pageOn(21);
    EXPECT_THAT(onTheTable(), ElementsAre("Eating_Food_4_4.png", "Eating_Food_4_5.png", "Eating_Food_4_6.png"));
}

TEST_F(ShopTest, ASoldFoodIsRestockedSlowlyOrByTheNextVisit) {
    enterWithFoods(0);
    tap(plate(1));
    buy(1, 1);
    // Too early: the second purchase fails and the count stays at 1. After the further 16.5
    // seconds it succeeds.
    wait(26);
    buy(1, 1);
    EXPECT_EQ(Database::getNumberOfFruit(), 1);
    wait(16.5);
    buy(1, 1);
    EXPECT_EQ(Database::getNumberOfFruit(), 2);

    // Closing and reopening the shop restocks at once.
    back();
    tap(plate(3));
    buy(1, 1);
    EXPECT_EQ(Database::getNumberOfFruit(), 3);
}

TEST_F(ShopTest, EachTabSpeaksOnce) {
    enterWithFoods(0);
    tap(plate(1));
    chooseTab(2);
    EXPECT_THAT(takeSounds(), Contains("Choose the snacks.mp3"));
    chooseTab(3);
    chooseTab(2);
    EXPECT_THAT(takeSounds(), Not(Contains("Choose the snacks.mp3")));
}

TEST_F(ShopTest, TheRoomAndTheHudRestWhileItIsOpenAndTheBackKeyClosesItFirst) {
    enterWithFoods(1);
    tap(plate(2));
    tap("common_homebtn.png");
    feed(1);
    // Long enough for a change of screen, which takes about 1.5 seconds, to show had the home
    // button worked.
    wait(3);
    EXPECT_EQ(screen(), "Eating_View");
    EXPECT_EQ(Database::getNumberOfFruit(), 1);

    back();
    EXPECT_FALSE(isShopOpen());
    EXPECT_FALSE(IsFoodShopOPen);
    back();
    EXPECT_NEAR(waitForScreen("LevelScreen"), 1.5, 0.1);
}

TEST_F(ShopTest, ATouchThatWasIgnoredDoesNotOpenItOnRelease) {
    enterWithFoods(0);
    // The popup is open only during the press. The release comes when nothing blocks it, and must
    // not count as a tap by itself.
    for (bool* popupIsOpen : {&Is_CharLayerOpen, &is_levelupgrade}) {
        *popupIsOpen = true;
        press(plate(1));
        *popupIsOpen = false;
        release(plate(1));
        EXPECT_FALSE(isShopOpen());
    }
}

TEST_F(ShopTest, AfterAPurchaseTheArrowsMatchThePageInView) {
    enterWithFoods(5);
    pageOn(2);
    // Four foods remain, with foods 3 and 4 and a cart in view. The first purchase fills the
    // cart's plate and ends the strip; the second lies beyond the view, so the next arrow lights
    // up.
    feed(3);
    tap(plate(3));
    buy(1, 1);
    EXPECT_EQ(arrows(), Opacities(kOpaque, kDimmed));
    buy(1, 2);
    EXPECT_EQ(arrows(), Opacities(kOpaque, kOpaque));
}

TEST_F(ShopTest, TheFiftiethFoodWaitsForAMealAndNoMoreAreKept) {
    enterWithFoods(49);
    pageOn(46);
    // Leaves 48 foods, so the three purchases would make 51.
    feed(3);
    tap(plate(3));
    for (const int item : {4, 5, 6}) {
        buy(1, item);
    }
    back();
    EXPECT_EQ(Database::getNumberOfFruit(), kDishSlots);
    EXPECT_THAT(onTheTable(), ElementsAre(food(47), food(48), "Eating_Food_1_4.png"));
    // The strip ends at the 49th food although one more is kept. That one, "Eating_Food_1_5.png",
    // appears only once the meal below makes room.
    EXPECT_EQ(arrows(), Opacities(kOpaque, kDimmed));

    feed(1);
    EXPECT_THAT(onTheTable(), ElementsAre(food(48), "Eating_Food_1_4.png", "Eating_Food_1_5.png"));
}

}  // namespace
}  // namespace dandrelle
