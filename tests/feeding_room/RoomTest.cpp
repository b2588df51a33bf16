/*
 * Covers the room around the table: decorating it, her signs of hunger and the bubble that leads
 * to another room. Choices are checked again after restart() and a new visit, so they must come
 * from what was saved.
 */
#include "core/Format.h"
#include "core/Globals.h"
#include "tests/feeding_room/FeedingRoomTest.h"

namespace dandrelle {
namespace {

using testing::Contains;
using testing::ElementsAre;

TEST_F(FeedingRoomTest, EveryCategoryCanBeRedecoratedAndStaysSo) {
    // The item to choose in each category, in order. The loops count categories from 1 and raise
    // the number in their last use of it.
    const std::array lastItems{7, 5, 9, 9, 9, 9};
    enterWithFoods(0);
    openPanel();
    EXPECT_THAT(takeSounds(), Contains("Let's Decorate the room.mp3"));
    for (int category = 1; const int item : lastItems) {
        chooseCategory(getFormatedString("Eating_View_MainIcon_%d.png", category));
        chooseItem(getFormatedString("Eating_View_%d_Thumb_%d.png", category, item));
        EXPECT_TRUE(shows(getFormatedString("Eating_View_%d_Use_%d.png", category++, item)));
    }
    // The touch that closes the panel does not reach the cart under it.
    press(plate(2));
    waitForUnlock();
    release(plate(2));
    EXPECT_FALSE(shows("Mainpanel.png"));

    restart();
    enter(ScreenId::FeedingRoom);
    for (int category = 1; const int item : lastItems) {
        EXPECT_TRUE(shows(getFormatedString("Eating_View_%d_Use_%d.png", category++, item)));
    }
}

TEST_F(FeedingRoomTest, AnItemPutInDuringThisVisitIsTakenOutForGood) {
    // The saved chair has the same number as the item chosen below. The first choice still puts it
    // in instead of taking it out; only the second one removes it, and the old 2 must not return
    // after the restart.
    store().setInt(keys::kFeedingChair, 2);
    enterWithFoods(0);
    openPanel();
    chooseItem("Eating_View_1_Thumb_2.png");
    EXPECT_TRUE(shows("Eating_View_1_Use_2.png"));
    chooseItem("Eating_View_1_Thumb_2.png");
    EXPECT_TRUE(shows("Eating_View_1_Use_0.png"));

    restart();
    enter(ScreenId::FeedingRoom);
    EXPECT_TRUE(shows("Eating_View_1_Use_0.png"));
}

TEST_F(FeedingRoomTest, AHungryToddlerShowsItStepByStepInTheNewbornsVoice) {
    growTo(Stage::Toddler);
    setNeeds(90, 20, 90, 90);
    enterWithFoods(0);
    waitUntil([&] { return baby().animation == "2_Phase_Hungry_Step_1"; });
    Names shown;
    while (shown.size() < 5) {
        // Keeps a copy of the name and waits until it differs, so that each entry is a change of
        // animation, however long each one lasts.
        const std::string last = baby().animation;
        waitUntil([&] { return baby().animation != last; });
        shown.push_back(baby().animation);
    }
    EXPECT_THAT(shown, ElementsAre("2_Phase_Hungry_Step_2", "2_Phase_Hungry_Step_3", "1_Phase_Idle", "1_Phase_Idle_Eb",
                                   "1_Phase_Idle"));
    EXPECT_THAT(takeSounds(), Contains("2_Phase_Hungry_Step_1.mp3"));
}

TEST_F(FeedingRoomTest, HerBubbleLeadsToTheRoomSheWishesFor) {
    // The first need is by far the lowest, and it belongs to the living room.
    setNeeds(10, 90, 90, 90);
    enterWithFoods(0);
    tap("common_thinkingpopup.png");
    EXPECT_TRUE(isLocked());
    // The room stays locked for the second or so that the change takes.
    EXPECT_NEAR(waitForScreen("Phase_1"), 1, 0.05);
    EXPECT_FALSE(isLocked());
    EXPECT_EQ(selected_icon, RoomNumber::LivingRoom);
}

}  // namespace
}  // namespace dandrelle
