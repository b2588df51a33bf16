/*
 * Plays the living room tutorial by touch and compares what is on screen with what was stored.
 * Three tests open the name box and leave it by Enter, the close button or the back key, and each
 * time the typed name must reach the store. The fourth skips the tutorial instead and checks which
 * room it lands in.
 */
#include "core/Globals.h"
#include "hud/Hearts.h"
#include "tests/support/SavedGameTest.h"

namespace dandrelle {
namespace {

using testing::Contains;

class LivingRoomTutorial : public SavedGameTest {
protected:
    void openNameBox() {
        store().setString(keys::kBabyName, "");
        enter(ScreenId::LivingRoomTutorial);
        tap("common_Next.png");
        wait(1.1);
    }
};

TEST_F(LivingRoomTutorial, NamesTicklesAndFeedsHerWhateverHerStage) {
    growTo(Stage::Toddler);
    openNameBox();
    type("Lou");
    enter();
    wait(1.2);
    // U+2068 and U+2069 isolate the name's text direction from the rest of the sentence, and the
    // match needs them.
    EXPECT_THAT(texts(), Contains("\u2068Lou\u2069 is wishing to play with you"));
    EXPECT_EQ(store().getString(keys::kBabyName), "Lou");

    tap("common_Next.png");
    drag(centreOf("view1_main6_itemUse0.png"), inRoom({547, 392}, 0.85F));
    wait(0.6);
    tap(kHeartPicture);
    wait(0.1);
    EXPECT_THAT(texts(), Contains("\u2068Lou\u2069 is hungry let's feed her"));
    EXPECT_EQ(Heart_Count, 0);
    tap("MainLayer_btn_thumb3.png");
    EXPECT_NEAR(waitForScreen("Eating_View_Tutorial"), 1, 0.05);
}

TEST_F(LivingRoomTutorial, TheCloseButtonTakesTheNameAndEndsTheEditing) {
    openNameBox();
    type("Ada");
    const Rect button = find("fruitview_close.png").box;
    // Two units inside the upper edge of the picture, so the button has to react near its edge and
    // not only at its centre.
    tap({button.centre().x, button.y + button.height - 2});
    EXPECT_EQ(store().getString(keys::kBabyName), "Ada");
    EXPECT_THROW(type("x"), std::runtime_error);
}

TEST_F(LivingRoomTutorial, TheBackKeyKeepsTheNameBeingTypedAndLeavesQuietly) {
    openNameBox();
    type("Ida");
    wait(3);
    // Drops the sounds made so far, so that the check at the end hears only what follows the back
    // key.
    takeSounds();
    back();
    EXPECT_EQ(screen(), "Phase_1");
    EXPECT_EQ(store().getString(keys::kBabyName), "Ida");
    EXPECT_EQ(UserName[1], "Ida");
    EXPECT_THAT(takeSounds(), testing::Not(Contains("She is wishing to play with you.mp3")));
}

TEST_F(LivingRoomTutorial, SkippingWithNoRoomBeneathOpensTheLivingRoom) {
    for (const bool skippedBefore : {false, true}) {
        store().setBool(keys::kTutorialSkipped, skippedBefore);
        enter(ScreenId::LivingRoomTutorial);
        // Set to another room first, or the check below could pass without Skip having chosen the
        // living room.
        selected_icon = RoomNumber::Bedroom;
        tap("common_Skip.png");
        EXPECT_EQ(screen(), "Phase_1");
        EXPECT_EQ(selected_icon, RoomNumber::LivingRoom);
        EXPECT_TRUE(store().getBool(keys::kTutorialSkipped));
    }
}

}  // namespace
}  // namespace dandrelle
