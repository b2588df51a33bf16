/*
 * Plays in the living room with feather, logs, pet and console, and redecorates it through the
 * panel. The helpers tickle() and burnLog() perform whole gestures, whose effect is read from the
 * heart count, the stored needs and the pictures shown. Stored values are set before enter(), as
 * the room takes its furniture and her sleep from them. Tests that touch a popup or the panel wait
 * until it has finished moving, unless the movement itself is under test.
 */
#include "core/Format.h"
#include "core/Globals.h"
#include "hud/Hearts.h"
#include "living_room/LivingRoomScenery.h"
#include "tests/support/SavedGameTest.h"

namespace dandrelle {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// The star stands for the item number, so the tools are found whichever one is in use.
constexpr const char* kFeather = "view1_main6_itemUse*";
constexpr const char* kBasket = "view1_main11_itemUse*";

class LivingRoom : public SavedGameTest {
protected:
    /// Strokes the feather down her front.
    void tickle() {
        // The finger stays down after carry(), so the moves and the release belong to one touch.
        // Eleven moves, from 520 down to 320, make a stroke of small steps instead of one jump.
        carry(centreOf(kFeather), inRoom({547, 520}));
        for (float y = 520; y > 300; y -= 20) {
            move(inRoom({547, y}));
        }
        release(inRoom({547, 300}));
    }

    void burnLog() { drag(centreOf(kBasket), inRoom({720, 420})); }
};

TEST_F(LivingRoom, TicklingEarnsOneHeartAtEveryStage) {
    // Counts on through the stages, because entering the room again does not clear uncollected
    // hearts: 1, 2, 3.
    int hearts = 0;
    for (const auto& [stage, giggle] : {std::pair{Stage::Newborn, "1_Phase_Wing_Use"},
                                        {Stage::Toddler, "1_Phase_Wing_Use"},
                                        {Stage::Girl, "1_Phase_Wing"}}) {
        growTo(stage);
        enter(ScreenId::LivingRoom);
        // Noted before the stroke. Within 0.6 seconds of its release the feather must be back
        // here.
        const Rect home = find(kFeather).box;
        tickle();
        EXPECT_EQ(baby().animation, giggle);
        EXPECT_EQ(Heart_Count, ++hearts);
        wait(0.6);
        EXPECT_NEAR(find(kFeather).box.x, home.x, 0.1);
        EXPECT_TRUE(shows("common_homebtn.png"));
    }
}

TEST_F(LivingRoom, LogsAndThePetEarnHeartsUntilSheHasPlayedEnough) {
    setNeeds(45, 0, 0, 0);
    enter(ScreenId::LivingRoom);
    tap("Bunny1.json");
    EXPECT_THAT(takeSounds(), Contains("Tap1.mp3"));
    tap("Bunny1.json");
    EXPECT_THAT(takeSounds(), Not(Contains("Tap1.mp3"))) << "she is still busy with the first tap";
    burnLog();
    EXPECT_EQ(Heart_Count, 2);
    // Two plays lift the bar from 45 to about 84. At that height another log earns nothing,
    // although the bar is not full.
    EXPECT_NEAR(store().getFloat("Levelprogress2"), 84, 1);

    wait(0.6);
    burnLog();
    EXPECT_EQ(Heart_Count, 2);
    wait(2);
    EXPECT_THAT(findAll("view1_woodpiece.png"), IsEmpty());
}

TEST_F(LivingRoom, PlayingWhileSheSleepsLeadsToHerBed) {
    store().setBool(keys::kAsleep, true);
    enter(ScreenId::LivingRoom);
    EXPECT_EQ(baby().opacity, 0);
    tickle();
    // A stroke consists of many moves, yet it may raise only one popup.
    EXPECT_THAT(findAll("ok.png"), SizeIs(1));
    EXPECT_THAT(texts(), Contains("\u2068Mia\u2069 is tired help her go to bed"));
    EXPECT_EQ(Heart_Count, 0);

    wait(1.1);
    tap("playagain_button0.png");
    EXPECT_FALSE(isTryPopupOpen);
    EXPECT_FALSE(shows("ok.png"));

    // Closing the popup changes nothing about her sleep, so touching the pet brings it up again.
    tap("Bunny1_sleep.json");
    wait(1.1);
    tap("ok.png");
    // The answered popup is still in view while the room fades, and this tap must not add a
    // second.
    tap("Bunny1_sleep.json");
    EXPECT_THAT(findAll("ok.png"), SizeIs(1)) << "the room takes no touch once the popup is answered";
    waitForScreen("Sleepview", 2);
}

TEST_F(LivingRoom, TheConsoleLeadsToTheGamesAndTheBackKeyToTheMap) {
    enter(ScreenId::LivingRoom);
    tap(inRoom({80, 300}));
    EXPECT_EQ(screen(), "Minigame_mainview");
    enter(ScreenId::LivingRoom);
    back();
    waitForScreen("LevelScreen", 1.1);
}

TEST_F(LivingRoom, AToolHeldThroughTheBackgroundIsPutAwayByTheConsoleWithoutLockingTheGames) {
    for (const char* tool : {kBasket, kFeather}) {
        SCOPED_TRACE(tool);
        enter(ScreenId::LivingRoom);
        // The lift of the finger is lost in the background, so the tool is still held when the console is tapped.
        press(centreOf(tool));
        move(inRoom({400, 500}));
        background();
        release(inRoom({400, 500}));
        foreground();
        tap(inRoom({80, 300}));
        // The rest of the round makes sense only on the games' screen.
        ASSERT_EQ(screen(), "Minigame_mainview");
        // Putting the tool away must not leave the input locked on the new screen. The back key
        // then shows that it is taken.
        waitForUnlock(1);
        wait(1.1);
        back();
        waitForScreen("LevelScreen", 1.1);
    }
}

TEST_F(LivingRoom, EveryCategoryCanBeRedecoratedForGood) {
    enter(ScreenId::LivingRoom);
    openPanel();
    for (const DecorationCategory& category : livingRoomCategories()) {
        chooseCategory(category.icon);
        EXPECT_THAT(takeSounds(), Contains(category.prompt));
        // The item count doubles as the number of the last item, so each category ends on its
        // highest one.
        chooseItem(getFormatedString(category.thumbnail, category.items));
    }
    const auto expectLastItems = [&] {
        EXPECT_TRUE(shows("Polar_Bear.json"));
        // The first category is the pet, which has a skeleton file instead of a picture and is
        // checked above. Category c stands at index c - 1.
        for (int c = 2; c <= 11; ++c) {
            const auto picture =
                getFormatedString("view1_main%d_itemUse%d.png", c, livingRoomCategories()[c - 1].items);
            EXPECT_THAT(findAll(picture), SizeIs(1)) << picture;
        }
    };
    expectLastItems();
    restart();
    enter(ScreenId::LivingRoom);
    expectLastItems();
}

TEST_F(LivingRoom, TheItemInUseIsTakenOutQuietlyButNeverThePet) {
    store().setInt(keys::kLivingCarpet, 6);
    enter(ScreenId::LivingRoom);
    openPanel();
    chooseCategory("View1_mainicon2.png");
    // Drops the sounds made so far, so that the check below hears only the choice of the item.
    takeSounds();
    // Choosing the carpet already in use takes it out, which stores 0 and shows item 0.
    chooseItem("view1_main2_item6.png");
    EXPECT_TRUE(shows("view1_main2_itemUse0.png"));
    EXPECT_EQ(store().getInt(keys::kLivingCarpet), 0);
    EXPECT_THAT(takeSounds(), Not(Contains(testing::StartsWith("Sparkle"))));

    chooseCategory("View1_mainicon1.png");
    // The pet has no such empty state: choosing number 1 again leaves it at 1.
    chooseItem("view1_main1_item1.png");
    EXPECT_EQ(store().getInt(keys::kLivingPet), 1);
}

TEST_F(LivingRoom, ATouchAboveThePanelOnlyClosesItEvenWhileItRises) {
    enter(ScreenId::LivingRoom);
    tap("MainLayer_btn_thumb1.png");
    // A tenth of a second in, the panel is still on its way up.
    wait(0.1);
    tickle();
    wait(1.1);
    // The stroke crossed her but counted only as a touch outside the panel, so it earned no heart.
    EXPECT_EQ(Heart_Count, 0);
    EXPECT_FALSE(shows("Mainpanel.png"));
    // The button is back at its resting height, so the panel has gone down completely.
    EXPECT_NEAR(centreOf("MainLayer_btn_thumb1.png").y, inRoom({86, -21}).y, 0.1);
}

TEST_F(LivingRoom, StoredNumbersOutOfRangeShowTheDefaults) {
    // One number is too high and the other negative. The pet falls back to number 1, the sofa to
    // item 0.
    store().setInt(keys::kLivingPet, 7);
    store().setInt(keys::kLivingSofa, -3);
    enter(ScreenId::LivingRoom);
    EXPECT_TRUE(shows("Bunny1.json"));
    EXPECT_TRUE(shows("view1_main4_itemUse0.png"));
}

}  // namespace
}  // namespace dandrelle
