/*
 * Tests what the rooms have in common: needs, hearts, level rises, popups, the name box and the
 * buttons. The fixture's helpers build on each other, as openNameBox() opens the card first and
 * fillHeartBar() earns its heart with earnHeart(). Much of the state is global and outlives a
 * scene, so several tests enter a room twice to see what is carried over and what is cleared.
 */
#include "core/Globals.h"
#include "hud/Hearts.h"
#include "hud/Needs.h"
#include "tests/support/SavedGameTest.h"

namespace dandrelle {
namespace {

using testing::Contains;
using testing::SizeIs;

constexpr const char* kPet = "Bunny1.json";
constexpr const char* kLevelUpCard = "LevelUp_Popup.png";

class Hud : public SavedGameTest {
protected:
    void earnHeart() {
        tap(kPet);
        wait(0.3);
    }

    // The heart must be collected to count. At 6.25 a heart, the bar goes from 95 to 101.25, past
    // its end.
    void fillHeartBar() {
        store().setFloat(keys::kHeartBar, 95);
        enter(ScreenId::LivingRoom);
        earnHeart();
        tap(kHeartPicture);
    }

    void openCard() {
        tap("common_heart_back.png");
        wait(1.6);
    }

    void openNameBox() {
        openCard();
        tap("charlayer_Name.png");
        wait(2.1);
    }
};

TEST(Wish, GoesToTheLowestBarOrToDressingUp) {
    using enum RoomNumber;
    // Bars are compared as whole numbers and the first of equals wins. 30.5 and 30.2 both count as
    // 30, so the first bar keeps the wish, while 29.99 counts as 29 and takes it. The bound for
    // dressing up does see fractions: a lowest bar of 50 still sends her to bed, one of 50.5 does
    // not.
    const std::vector<std::pair<NeedLevels, RoomNumber>> cases{
        {{0, 0, 0, 0}, LivingRoom},      {{30.5F, 30.2F, 40, 40}, LivingRoom}, {{30.5F, 29.99F, 40, 40}, FeedingRoom},
        {{60, 20, 19.5F, 19}, Bathroom}, {{60, 60, 60, 50}, Bedroom},          {{50.5F, 51, 70, 99}, DressUp},
    };
    for (const auto& [levels, wish] : cases) {
        EXPECT_EQ(wishFor(levels), wish) << testing::PrintToString(levels);
    }
}

TEST_F(Hud, NeedsDrainWhileSleepFillsHerRest) {
    store().setBool(keys::kAsleep, true);
    enter(ScreenId::LivingRoom);
    // An empty bar stays at 0 and does not drain below it.
    EXPECT_EQ(store().getFloat("Levelprogress2"), 0);

    setNeeds(50, 50, 50, 50);
    enter(ScreenId::LivingRoom);
    // Read after entering, so that a change made on entry does not disturb the sums. In ten
    // seconds food loses 0.6 a second and rest gains 2.4.
    const float food = store().getFloat("Levelprogress3");
    const float rest = store().getFloat("Levelprogress5");
    wait(10);
    EXPECT_NEAR(store().getFloat("Levelprogress3"), food - 6, 0.01);
    EXPECT_NEAR(store().getFloat("Levelprogress5"), rest + 24, 0.01);
}

TEST_F(Hud, AHeartCountsOnceAndUncollectedOnesFollowToTheNextRoom) {
    enter(ScreenId::LivingRoom);
    earnHeart();
    // The place is kept because the second tap must land where the heart was, after it has been
    // collected.
    const Vec2 first = centreOf(kHeartPicture);
    tap(first);
    tap(first);
    EXPECT_EQ(store().getFloat(keys::kHeartBar), 6.25F);

    wait(3.5);
    earnHeart();
    // The second heart is left lying and collected after the room is built anew: 6.25 and 6.25
    // make 12.5.
    enter(ScreenId::LivingRoom);
    tap(kHeartPicture);
    EXPECT_EQ(store().getFloat(keys::kHeartBar), 12.5F);
    wait(2);
    EXPECT_FALSE(shows(kHeartPicture));
}

TEST_F(Hud, NoHeartIsDroppedBeyondTheTable) {
    enter(ScreenId::LivingRoom);
    // With the count at its limit a tap on the pet must neither drop a heart nor raise the count.
    Heart_Count = kMaxHearts;
    earnHeart();
    EXPECT_FALSE(shows(kHeartPicture));
    EXPECT_EQ(Heart_Count, kMaxHearts);
}

TEST_F(Hud, AFullBarRaisesTheLevelAndTheBackKeyClosesEachPopup) {
    fillHeartBar();
    EXPECT_NEAR(waitForShown(kLevelUpCard), 3, 0.05);
    EXPECT_THAT(texts(), Contains("Level 2"));
    EXPECT_EQ(store().getInt(keys::kLevel), 2);
    // The surplus is not carried over: a bar that reached 101.25 starts again at 0.
    EXPECT_EQ(store().getFloat(keys::kHeartBar), 0);
    wait(1.1);
    tap("fruitview_close.png");
    wait(0.2);
    EXPECT_FALSE(shows(kLevelUpCard));

    // A second rise in the same visit.
    while (!shows(kLevelUpCard)) {
        earnHeart();
        if (shows(kHeartPicture)) tap(kHeartPicture);
        wait(3.1);
    }
    back();
    EXPECT_FALSE(shows(kLevelUpCard));
    EXPECT_FALSE(is_levelupgrade);
    EXPECT_EQ(screen(), "Phase_1");
}

TEST_F(Hud, APopupsFlagGoesWithItsScene) {
    fillHeartBar();
    waitForShown(kLevelUpCard);
    // The flag is global. If it outlived the popup, the next room would start as though a popup
    // were open.
    enter(ScreenId::LivingRoom);
    EXPECT_FALSE(is_levelupgrade);

    openCard();
    // Unless the flag was set first, its absence afterwards would prove nothing.
    ASSERT_TRUE(Is_CharLayerOpen);
    enter(ScreenId::LivingRoom);
    EXPECT_FALSE(Is_CharLayerOpen);
}

TEST_F(Hud, AfterTheLastLevelSheIsANewbornAgain) {
    growTo(Stage::Girl);
    store().setInt(keys::kLevel, 30);
    fillHeartBar();
    // After level 30 a full bar leads to the map, and the level returns to 1.
    waitForScreen("LevelScreen", 3.1);
    EXPECT_EQ(store().getInt(keys::kLevel), 1);
    enter(ScreenId::LivingRoom);
    EXPECT_TRUE(shows("Baby_Front done.json"));
}

TEST_F(Hud, ButtonsLeadToOtherRoomsAndHome) {
    enter(ScreenId::LivingRoom);
    tap(inRoom({228, -21}));
    wait(2.1);
    EXPECT_EQ(screen(), "Phase_1");

    tap(inRoom({532, -21}));
    EXPECT_TRUE(shows("Loading_bg.png"));
    EXPECT_NEAR(waitForScreen("Bath_View"), 1, 0.05);
    wait(1);
    // The glow stands at the x of the button that was tapped.
    EXPECT_NEAR(centreOf("selected_glow.png").x, 532, 1);

    tap("common_homebtn.png");
    EXPECT_NEAR(waitForScreen("LevelScreen"), 2, 0.1);
}

TEST_F(Hud, TheNameIsDataAndThereIsOneNameBox) {
    store().setString(keys::kBabyName, "");
    enter(ScreenId::LivingRoom);
    openNameBox();
    tap(inRoom({384, 786}));
    wait(2.1);
    // The tap made while the box was open must not have laid a second one over it.
    EXPECT_THAT(findAll("EditNameMain.png"), SizeIs(1));

    tap(inRoom({382, 530}));
    // Sixteen characters are kept: five signs, three Cyrillic letters and eight digits. The limit
    // counts characters, not bytes, and "%s" and "<b>" must pass through as plain text.
    type("%s<b>Яна0123456789");
    // Without a screen, enter() is the key that ends the typing.
    enter();
    EXPECT_EQ(store().getString(keys::kBabyName), "%s<b>Яна01234567");
    EXPECT_EQ(UserName[1], "%s<b>Яна01234567");
    wait(2.1);
    EXPECT_FALSE(shows("EditNameMain.png"));
    openCard();
    // The two marks isolate the name's writing direction from the text around it.
    EXPECT_THAT(texts(), Contains("\u2068%s<b>Яна01234567\u2069"));
}

TEST_F(Hud, TheBackKeyTakesAHalfTypedName) {
    enter(ScreenId::LivingRoom);
    openNameBox();
    tap(inRoom({382, 530}));
    type("x");
    // One press closes both the name box and the card, and keeps what has been typed.
    back();
    EXPECT_EQ(store().getString(keys::kBabyName), "Miax");
    EXPECT_EQ(UserName[1], "Miax");
    EXPECT_FALSE(shows("EditNameMain.png"));
    EXPECT_FALSE(Is_CharLayerOpen);
    wait(2);
    openCard();
    EXPECT_THAT(texts(), Contains("\u2068Miax\u2069"));
}

TEST_F(Hud, TheLeftEndOfTheNameBoxOpensTheKeyboardUnderItsCloseButton) {
    enter(ScreenId::LivingRoom);
    openNameBox();
    const Rect box = find("EditName.png").box;
    const Rect close = find("fruitview_close.png").box;
    // The tap below needs a strip where the name box and the close button overlap. There the name
    // box must win.
    ASSERT_LT(box.x, close.x + close.width);
    tap({(box.x + close.x + close.width) / 2, close.y + close.height / 2});
    type("x");
    EXPECT_TRUE(shows("EditNameMain.png"));

    wait(2.1);
    tap({close.x + 5, close.y + close.height / 2});
    EXPECT_EQ(store().getString(keys::kBabyName), "Miax");
    EXPECT_FALSE(shows("EditNameMain.png"));
}

TEST_F(Hud, TheTouchThatClosesTheCardDoesNotSwitchTheLampBehindIt) {
    enter(ScreenId::Bedroom);
    openCard();
    // This point lies off the card and on the lamp. The touch may close the card but must go no
    // further.
    tap(inRoom({110, 880}));
    EXPECT_FALSE(Is_CharLayerOpen);
    EXPECT_FALSE(Is_Sleep);
}

TEST_F(Hud, AReplayedTutorialLeavesTheRoomAsItWas) {
    growTo(Stage::Girl);
    store().setInt(keys::kTop, 2);
    enter(ScreenId::LivingRoom);
    earnHeart();
    // Together with her age, her top and the music switched off below, this is the state that the
    // tutorials must hand back.
    const Vec2 heart = heart_pos[1];
    openCard();
    tap("charlayer_music.png");
    tap("charlayer_education.png");
    waitForScreen("Phase_1_Tutorial");
    enter(ScreenId::FeedingTutorial);
    back();

    EXPECT_EQ(screen(), "Phase_1");
    EXPECT_EQ(RunningPhase, ScreenNumber::LivingRoom);
    EXPECT_EQ(Set_Dress_Top, 2);
    EXPECT_EQ(heart_pos[1], heart);
    EXPECT_EQ(audio().musicVolume(), 0);
    wait(1);
    openPanel();
    // The panel must offer the living room's own categories again.
    EXPECT_TRUE(shows("View1_mainicon1.png"));
}

}  // namespace
}  // namespace dandrelle
