/*
 * Checks how the map arrives, scrolls, and leads to rooms or back to the title. Positions on
 * screen are turned into the map's own units by mapHeight(), and isLeaving() tells whether a touch
 * has chosen a room. Most tests begin with settleOn(), because the map takes no input while it
 * rises.
 */
#include "core/Format.h"
#include "core/Globals.h"
#include "tests/front_end/FrontEndTest.h"

namespace dandrelle {
namespace {

using namespace testing;

// Screen units per unit of the map's height. A finger that moves 42.5 units on screen moves the
// map by 50.
constexpr float kSqueeze = 0.85F;

class MapTest : public FrontEndTest {
protected:
    float mapHeight() const { return (centreOf("LevelBg.png").y - kScreenCentre.y) / kSqueeze; }
    // The loading picture comes up only some time after the tap, hence the wait. Each call
    // therefore moves the game on by 0.6 seconds.
    bool isLeaving() {
        wait(0.6);
        return shows("Loading_bg.png");
    }
};

TEST_F(MapTest, AnnouncesItselfAndTakesNoInputUntilItHasRisen) {
    settleOn(ScreenId::Title);
    enter(ScreenId::Map);
    // The list is exact and in order, so enter() is used here: settleOn() would have thrown these
    // calls away.
    EXPECT_THAT(takeCalls(),
                ElementsAre(JavaCall{"sendScreen", {"Dandrelle : LevelScreen"}}, JavaCall{"mainScreenFalse"},
                            JavaCall{"hideMore"}, JavaCall{"showMore"}, JavaCall{"showInterstitialAd"}));
    EXPECT_EQ(audio().musicFile(), "level screen.mp3");
    EXPECT_NEAR(waitForUnlock(), 2.9, 0.05);
    EXPECT_NEAR(mapHeight(), 90, 0.01);
}

TEST_F(MapTest, EachPictureAndBoardLeadsToItsRoom) {
    // Listed in the order of the boards, which are numbered from 1. The second value is the room
    // that must be selected afterwards.
    const std::vector<std::pair<ScreenId, RoomNumber>> destinations{
        {ScreenId::Bathroom, RoomNumber::Bathroom},       {ScreenId::DressUp, RoomNumber::None},
        {ScreenId::FeedingRoom, RoomNumber::FeedingRoom}, {ScreenId::Bedroom, RoomNumber::Bedroom},
        {ScreenId::LivingRoom, RoomNumber::LivingRoom},   {ScreenId::MiniGameHub, RoomNumber::None},
    };
    static std::vector<ScreenId> built;
    for (int board = 1; const auto& [destination, glowing] : destinations) {
        for (const char* pattern : {"Levelscreen_level%d.png", "levelboard%d.png"}) {
            const std::string tapped = getFormatedString(pattern, board);
            SCOPED_TRACE(tapped);
            settleOn(ScreenId::Map);
            built.clear();
            // The factory notes which screen is asked for and returns an empty scene, so the
            // room's own code has no part in the result.
            setScreenFactory([](ScreenId screen) {
                built.push_back(screen);
                return make<Scene>();
            });
            // Reset in each round, so that a number left by the round before cannot pass for this
            // one.
            selected_icon = RoomNumber::None;

            tap(tapped);
            EXPECT_FALSE(shows("Loading_bg.png"));
            // A second tap and the back key arrive while the first choice is pending. Neither may
            // add a sound or a destination.
            tap("Levelscreen_level3.png");
            back();
            EXPECT_TRUE(isLeaving());
            EXPECT_THAT(takeSounds(), Contains("PARTICLE 1.mp3").Times(1));
            waitForScreen("TransitionRoundFade", 0.4);
            wait(1.1);
            EXPECT_THAT(built, ElementsAre(destination));
            EXPECT_EQ(selected_icon, glowing);
            EXPECT_FALSE(isLocked());
        }
        ++board;
    }
}

TEST_F(MapTest, AFingerMaySlipTenUnitsEitherWayAndStillTap) {
    // The map rests at the top of its reach, so an upward slip cannot move it, yet 10.5 units
    // upward must still cancel the tap.
    for (const float slip : {-10.5F, -9.9F, -1.0F, 9.9F, 10.5F}) {
        settleOn(ScreenId::Map);
        const Vec2 house = centreOf("Levelscreen_level5.png");
        drag(house, house + Vec2{0, slip * kSqueeze}, 1);
        EXPECT_EQ(isLeaving(), std::abs(slip) < 10) << slip;
    }
}

TEST_F(MapTest, ATouchThatOpenedThePopupChoosesNoRoomBeneathIt) {
    settleOn(ScreenId::Map);
    const Vec2 house = centreOf("Levelscreen_level5.png");
    tap({20, house.y});
    press(centreOf("MS_multi.png"));
    release(house);
    EXPECT_FALSE(isLeaving());
}

TEST_F(MapTest, FollowsTheFingerUpAndDownWithinItsReach) {
    settleOn(ScreenId::Map);
    // The finger also moves 300 units sideways, which the map must ignore. Its height falls from
    // 90 to 40.
    drag({100, 500}, {400, 500 - 50 * kSqueeze});
    EXPECT_NEAR(mapHeight(), 40, 0.01);
    EXPECT_EQ(centreOf("LevelBg.png").x, kScreenCentre.x);
    drag({100, 800}, {100, 100});
    EXPECT_NEAR(mapHeight(), -90, 0.01);
    drag({100, 100}, {100, 800});
    EXPECT_NEAR(mapHeight(), 90, 0.01);

    tap("stand_girl.json");
    EXPECT_THAT(find("stand_girl.json").animation, AnyOf("Tap", "Laugh"));
    EXPECT_FALSE(isLeaving());
}

TEST_F(MapTest, TheMetersShowTheStoredNeedsWhichDoNotDrain) {
    setNeeds(/*play=*/10, /*food=*/20, /*bath=*/30, /*sleep=*/40);
    settleOn(ScreenId::Map);
    const auto at = [](float percent) { return Field(&ShownNode::percent, percent); };
    // The meters are found in the order bath, food, sleep, play, which is not the order of the
    // arguments to setNeeds().
    EXPECT_THAT(findAll("Level_Progress_Bar.png"), ElementsAre(at(30), at(20), at(40), at(10)));
    EXPECT_EQ(store().getFloat("Levelprogress2"), 10);
}

TEST_F(MapTest, TheBackButtonAndTheBackKeyFadeToATitleScreenThatTakesInput) {
    for (const bool byKey : {false, true}) {
        settleOn(ScreenId::Map);
        byKey ? back() : tap("MS_prev.png");
        // The key starts the fade at once, the button half a second later.
        EXPECT_NEAR(waitForScreen("TransitionRoundFade"), byKey ? 0 : 0.5, 0.05);
        waitForScreen("MainScreen", 1.1);
        waitForUnlock(3.1);
    }
}

}  // namespace
}  // namespace dandrelle
