/*
 * Plays whole meals by touch: food is carried from a plate to her face, then the table, the need
 * bar, the stored foods and the heart she leaves are checked. Feeding locks the room for a while,
 * so the tests wait for the unlock before they look. Eaten food closes the gap on the table, and
 * carts fill the plates left over.
 */
#include <algorithm>

#include "core/Globals.h"
#include "hud/Hearts.h"
#include "tests/feeding_room/FeedingRoomTest.h"

namespace dandrelle {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;

using MealTest = FeedingRoomTest;

// Runs the same meal once for each stage listed below the test.
class MealAtEveryStageTest : public FeedingRoomTest, public testing::WithParamInterface<Stage> {};

TEST_P(MealAtEveryStageTest, FoodCarriedToHerMouthIsEatenAndEarnsAHeart) {
    growTo(GetParam());
    // The second number is the food need, which the meal raises from 30 to about 49. The bar also
    // sinks with time, hence the tolerance.
    setNeeds(60, 30, 60, 60);
    enterWithFoods(3);
    // Drops the sounds of entering, so that the check below hears only the meal.
    takeSounds();

    offer(1);
    EXPECT_EQ(baby().animation, "3_Phase_Eating");
    EXPECT_THAT(takeSounds(), Contains(AnyOf("Hmmm Delicious.mp3", "Lovely.mp3", "Tasty.mp3", "Favorite one.mp3",
                                             "That's my favorite.mp3", "Yummy.mp3")));
    EXPECT_TRUE(isLocked());
    letGo();
    waitForUnlock();

    EXPECT_THAT(onTheTable(), ElementsAre(food(2), food(3), kCart));
    EXPECT_FALSE(shows(food(1)));
    EXPECT_TRUE(shows("common_homebtn.png"));
    EXPECT_EQ(findAll(kHeartPicture).size(), 1);
    EXPECT_NEAR(foodBar(), 49, 1);
    EXPECT_EQ(store().getInt(keys::kFoodCount), 2);
}

INSTANTIATE_TEST_SUITE_P(Stages, MealAtEveryStageTest, testing::Values(Stage::Newborn, Stage::Toddler, Stage::Girl));

TEST_F(MealTest, SheRefusesUntilHerBarFallsBelowEighty) {
    setNeeds(90, 82, 90, 90);
    enterWithFoods(1);

    offer(1);
    EXPECT_EQ(baby().animation, "3_Phase_No");
    EXPECT_FALSE(shows("common_homebtn.png"));
    // Refused food returns to its plate, and the home button, hidden while it was carried, comes
    // back.
    letGo();
    EXPECT_THAT(takeSounds(), Contains("Tool back.mp3"));
    EXPECT_THAT(onTheTable(), ElementsAre(food(1), kCart, kCart));
    EXPECT_TRUE(shows("common_homebtn.png"));
    EXPECT_FALSE(shows(kHeartPicture));

    // Time alone lowers the bar from 82.
    waitUntil([] { return foodBar() < 80; });
    feed(1);
    EXPECT_EQ(Database::getNumberOfFruit(), 0);
}

TEST_F(MealTest, AsleepSheIsAwayAndEatsNothing) {
    store().setBool(keys::kAsleep, true);
    enterWithFoods(1);
    feed(1);
    EXPECT_EQ(baby().opacity, 0);
    EXPECT_THAT(onTheTable(), ElementsAre(food(1), kCart, kCart));
}

TEST_F(MealTest, TheMealGoesOnWhenSheGrowsWithTheFoodInHand) {
    enterWithFoods(2);
    // The second round finds its food on plate 1 again, because the remaining one has moved up.
    for (const auto& [level, skeleton] : {std::pair{kToddlerLevel, "baby_2.json"}, {kGirlLevel, "Girl.json"}}) {
        press(plate(1));
        Level_Number = level;
        step(2);
        ASSERT_EQ(baby().name, skeleton);
        // Raises the finger bit by bit until the lock shows that she has begun to eat. The upper
        // limit ends the loop if she never does, and the animation check then fails.
        for (float y = 350; y < 560 && !isLocked(); y += 20) {
            move({400, y});
        }
        EXPECT_EQ(baby().animation, "3_Phase_Eating");
        letGo();
        waitForUnlock();
    }
    EXPECT_EQ(Database::getNumberOfFruit(), 0);
}

TEST_F(MealTest, CollectingTheHeartLeavesThePlateBehindItAlone) {
    enterWithFoods(1);
    feed(1);
    tap(Vec2{383, centreOf(kHeartPicture).y});
    tap(kHeartPicture);
    // Her only food is eaten, so carts lie on the plates, and a tap that got through would open
    // the shop.
    EXPECT_FALSE(isShopOpen());
    EXPECT_GT(store().getFloat(keys::kHeartBar), 0);
}

TEST_F(MealTest, WhereverTheHeartIsOverAPlateATapTakesOnlyTheHeart) {
    // Starting from an empty bar, three meals in a row stay below the level at which she refuses.
    setNeeds(60, 0, 60, 60);
    enterWithFoods(4);
    float heartBar = 0;
    // Where each heart is tapped, from its bottom edge up. The plate behind it holds a food the first two times, then
    // a cart. As it pulses, the heart reaches far up that plate.
    for (const float height : {0.95F, 0.6F, 0.95F}) {
        SCOPED_TRACE(height);
        feed(1);
        const Names table = onTheTable();
        const Rect heart = findAll(kHeartPicture).back().box;
        // Aims at the middle of plate 2, but stays 10 inside the heart's sides.
        const float towardsTheMiddle = std::clamp(plate(2).x, heart.x + 10, heart.x + heart.width - 10);
        const Vec2 point{towardsTheMiddle, heart.y + height * heart.height};
        // Without a plate behind the point, the checks below would prove nothing.
        ASSERT_TRUE(std::ranges::any_of(findAll("Eating_view_BluePlate.png"),
                                        [&](const ShownNode& plate) { return plate.box.contains(point); }));

        // Pressing alone could already pick up a food, so the table is compared before the
        // release.
        press(point);
        EXPECT_EQ(onTheTable(), table);
        release(point);
        wait(0.5);
        EXPECT_FALSE(isShopOpen());
        // Each heart adds 6.25, a value floats hold exactly, so the sums 6.25, 12.5 and 18.75
        // compare as equal.
        EXPECT_EQ(store().getFloat(keys::kHeartBar), heartBar += 6.25F);
    }
    tap(plate(2));
    wait(0.5);
    EXPECT_TRUE(isShopOpen()) << "without a heart on it, the cart leads to the shop";
}

TEST_F(MealTest, TheStripPagesOnePlateAtATimeAndFallsBackWhenFewAreLeft) {
    enterWithFoods(5);
    EXPECT_EQ(arrows(), Opacities(kDimmed, kOpaque));
    pageOn(1);
    EXPECT_THAT(onTheTable(), ElementsAre(food(2), food(3), food(4)));
    EXPECT_EQ(arrows(), Opacities(kOpaque, kOpaque));
    // Five foods allow only one page more; the second tap changes nothing.
    pageOn(2);
    EXPECT_THAT(onTheTable(), ElementsAre(food(3), food(4), food(5)));
    EXPECT_EQ(arrows(), Opacities(kOpaque, kDimmed));

    // Food 5 goes and a cart takes its plate, with the view left where it was.
    feed(3);
    EXPECT_THAT(onTheTable(), ElementsAre(food(3), food(4), kCart));
    pageOn(-1);
    // The view holds foods 2, 3 and 4, and eating 2 leaves three in all. The view falls back to
    // the start, with nowhere to page.
    feed(1);
    EXPECT_THAT(onTheTable(), ElementsAre(food(1), food(3), food(4)));
    EXPECT_EQ(arrows(), Opacities(kDimmed, kDimmed));
}

}  // namespace
}  // namespace dandrelle
