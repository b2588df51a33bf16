/*
 * Puts her to sleep and wakes her with the lamp, then checks her animation, her stored rest, the
 * wish bubble and the music. Two kinds of state run through the tests: the stored asleep flag,
 * which is read when the room is entered, and the globals music and Is_Sleep. The day's music is
 * hushed while the room is dark and may return only if the player has it switched on. Many tests
 * therefore change a flag, enter the room, tap the lamp and read the volume, some after a restart
 * or a trip to the background.
 */
#include "bedroom/BedroomScenery.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/Sounds.h"
#include "tests/support/SavedGameTest.h"

namespace dandrelle {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::Not;

constexpr const char* kLamp = "Sleepview_useitem6_0.png";
constexpr const char* kDark = "Sleep_Light-OFF.png";
constexpr const char* kBubble = "common_thinkingpopup.png";

class Bedroom : public SavedGameTest {
protected:
    // Her animation is read afresh at each check, so others may play first. If the wanted one
    // never comes, the wait ends at the given limit.
    void waitForAnimation(std::string_view name, double atMostSeconds = 30) {
        waitUntil([&] { return baby().animation == name; }, atMostSeconds, name);
    }

    // Leaves the tutorial with the lamp off. The sleep in the lesson is not stored, so the
    // ordinary bedroom does not find her asleep afterwards.
    void dreamInTutorial() {
        enter(ScreenId::BedroomTutorial);
        tap(kLamp);
        EXPECT_THAT(texts(), Contains("\u2068Mia\u2069 is dreaming"));
        EXPECT_FALSE(store().getBool(keys::kAsleep));
    }
};

TEST_F(Bedroom, TheLampPutsHerToSleepAndWakesHerAtEveryStage) {
    for (const Stage stage : {Stage::Newborn, Stage::Toddler, Stage::Girl}) {
        growTo(stage);
        enter(ScreenId::Bedroom);
        tap(kLamp);
        EXPECT_TRUE(shows(kDark));
        EXPECT_THAT(takeSounds(), Contains("sleep_music.mp3"));
        EXPECT_EQ(audio().musicVolume(), 0);
        waitForAnimation("2_Phase_Sleeping_Continue");
        // A wish bubble would have had ample time to open in these four seconds, but it must stay
        // away while she sleeps.
        wait(4);
        EXPECT_FALSE(shows(kBubble));

        tap(kLamp);
        EXPECT_FALSE(shows(kDark) || store().getBool(keys::kAsleep));
        EXPECT_EQ(audio().musicVolume(), 1);
        // Waking her lets the bubble open again, after about a second.
        EXPECT_LE(waitForShown(kBubble), 1.1);
    }
}

TEST_F(Bedroom, SheSleepsOnOverARestartAndStirsOnceWhenRested) {
    setNeeds(50, 50, 50, 80);
    enter(ScreenId::Bedroom);
    tap(kLamp);
    // The stored flag must carry the sleep over the restart. She is found deep asleep, without
    // falling asleep anew or hearing the bedtime words again.
    restart();
    enter(ScreenId::Bedroom);
    EXPECT_EQ(baby().animation, "2_Phase_Sleeping_Continue");
    EXPECT_THAT(takeSounds(), Not(Contains("It's baby sleeping time.mp3")));

    // Her rest starts at 80, so she has 20 points to gain within these nine seconds before she
    // stirs.
    waitForAnimation("2_Phase_Wake_Up", 9);
    EXPECT_EQ(store().getFloat("Levelprogress5"), 100);
    // Stirring is not waking: the sleep flag and the dark room both stay.
    EXPECT_TRUE(Is_Sleep && shows(kDark));
    // Her rest is now full on entry, and she must sleep on instead of stirring a second time.
    enter(ScreenId::Bedroom);
    EXPECT_EQ(baby().animation, "2_Phase_Sleeping_Continue");
}

TEST_F(Bedroom, WokenByThePlayerSheKeepsTheRestSheHad) {
    setNeeds(50, 50, 50, 50);
    enter(ScreenId::Bedroom);
    tap(kLamp);
    wait(5);
    tap(kLamp);
    const float rest = store().getFloat("Levelprogress5");
    // Five seconds of sleep must add more than 10 points to the 50 she began with.
    EXPECT_GT(rest, 60);
    // The restart proves that the gained rest was saved, and the exact comparison that loading
    // does not change it.
    restart();
    EXPECT_EQ(store().getFloat("Levelprogress5"), rest);
}

// Unlike the sleep resumed after a restart, this one begins and ends in the same visit. She then
// stays awake for a time before she nods off, though nobody touches the lamp.
TEST_F(Bedroom, RestedBeforeThePlayersEyesSheStaysAwakeForAWhile) {
    setNeeds(50, 50, 50, 90);
    enter(ScreenId::Bedroom);
    tap(kLamp);
    waitForAnimation("2_Phase_Wake_Up");
    // The check for a waking animation has to wait until the stirring itself is over. Either of
    // two may follow, so both are accepted.
    waitUntil([&] { return baby().animation != "2_Phase_Wake_Up"; });
    EXPECT_THAT(baby().animation, AnyOf("1_Phase_Happy_2", "1_Phase_Idle"));
    waitForAnimation("2_Phase_Sleeping_Continue");
}

TEST_F(Bedroom, HerBubbleOpensASecondAfterWakingHoweverShortTheNap) {
    enter(ScreenId::Bedroom);
    // Two taps in a row make the shortest nap there can be, and the bubble's second still counts
    // from the waking.
    tap(kLamp);
    tap(kLamp);
    EXPECT_NEAR(waitForShown(kBubble), 1, 0.1);
}

TEST_F(Bedroom, HerBubbleLocksTheRoomUntilItLeadsToHerWish) {
    // The second need is by far the lowest, 10 against 90, so her wish is food and the bubble
    // leads to the feeding room.
    setNeeds(90, 10, 90, 90);
    enter(ScreenId::Bedroom);
    waitForShown(kBubble);
    wait(0.5);
    tap(kBubble);
    EXPECT_TRUE(isLocked());
    wait(0.5);
    // The back key is pressed half a second into the lock and must be ignored. The feeding room
    // still opens half a second later, a full second after the tap.
    back();
    EXPECT_NEAR(waitForScreen("Eating_View"), 0.5, 0.05);
}

TEST_F(Bedroom, WakingHerLeavesSwitchedOffMusicOff) {
    enter(ScreenId::Bedroom);
    // The music is switched off after the room is entered, so waking her must go by the present
    // setting and not by the one at entry.
    music = 0;
    tap(kLamp);
    tap(kLamp);
    EXPECT_EQ(audio().musicVolume(), 0);
}

TEST_F(Bedroom, ComingBackToTheDarkRoomKeepsTheDaysMusicUnderTheLullaby) {
    enter(ScreenId::Bedroom);
    tap(kLamp);
    // Returning from the background must not raise the music over the lullaby. The same trip with
    // the lamp on must leave it at full volume.
    background();
    foreground();
    EXPECT_EQ(audio().musicVolume(), 0);
    tap(kLamp);
    background();
    foreground();
    EXPECT_EQ(audio().musicVolume(), 1);
}

TEST_F(Bedroom, HerCardsMusicSwitchLeavesTheDarkRoomToTheLullabyUntilTheLampIsOn) {
    for (const bool enteredAsleep : {false, true}) {
        SCOPED_TRACE(enteredAsleep ? "entered asleep" : "put to sleep");
        // The flag is written before entering. If she is already asleep the room opens dark, and a
        // tap on the lamp would wake her, so that tap is left out.
        store().setBool(keys::kAsleep, enteredAsleep);
        enter(ScreenId::Bedroom);
        if (!enteredAsleep) tap(kLamp);
        tap("common_heart_back.png");
        wait(1.6);
        tap("charlayer_music.png");
        wait(0.5);
        EXPECT_EQ(music, 0);
        // Switching the music on again changes the setting to 1 at once, but the volume stays at 0
        // until the lamp is lit.
        tap("charlayer_music_off.png");
        EXPECT_EQ(music, 1);
        EXPECT_EQ(audio().musicVolume(), 0);

        tap("fruitview_close.png");
        wait(1.6);
        tap(kLamp);
        EXPECT_EQ(audio().musicVolume(), 1);
    }
}

TEST_F(Bedroom, TheDaysMusicIsHeardOnEveryRoadOutOfTheDarkRoomAndNotOnTheRoadsBack) {
    // The same thumbnail can appear in several places, so the tap goes to one whose centre lies
    // below 150 in y.
    const auto drawer = [this](const char* thumbnail) {
        for (const ShownNode& node : findAll(thumbnail)) {
            if (node.box.centre().y < 150) tap(node.box.centre());
        }
    };
    // Opens her card and starts the lessons from it. The new screen is locked at first, so the
    // steps that follow must wait for the unlock.
    const auto replayTheLessons = [this] {
        tap("common_heart_back.png");
        wait(1.6);
        tap("charlayer_education.png");
        waitForScreen("Phase_1_Tutorial");
        waitForUnlock();
        wait(1.1);
    };
    struct Road {
        const char* name;
        std::function<void()> take;
        const char* leadsTo;
        // Whether the day's music should play on arrival, provided it is switched on.
        bool heard;
        /// Asleep since an earlier visit, rather than put to sleep now.
        bool enteredAsleep = false;
        // A skipped replay leads back to the bedroom if the tutorial was skipped before, and to
        // the living room if this is the first time.
        bool skippedBefore = true;
    };
    const Road roads[] = {
        {"the drawer to the feeding room", [&] { drawer("MainLayer_btn_thumb3.png"); }, "Eating_View", true},
        {"the drawer to the bathroom", [&] { drawer("MainLayer_btn_thumb4.png"); }, "Bath_View", true},
        {"the drawer to the living room", [&] { drawer("MainLayer_btn_thumb2.png"); }, "Phase_1", true, true},
        {"the home button", [&] { tap("common_homebtn.png"); }, "LevelScreen", true},
        {"the back key", [&] { back(); }, "LevelScreen", true},
        {"a replay of the lessons", replayTheLessons, "Phase_1_Tutorial", true},
        {"a replay left with the back key",
         [&] {
             replayTheLessons();
             back();
         },
         "Sleepview", false},
        {"a replay skipped",
         [&] {
             replayTheLessons();
             tap("common_Skip.png");
         },
         "Sleepview", false},
        // Last, since the dark room stays beneath the living room.
        {"a replay skipped for the first time",
         [&] {
             replayTheLessons();
             tap("common_Skip.png");
         },
         "Phase_1", true, false, false},
    };
    // Nine roads, each with the music on and off, make eighteen runs.
    for (const bool switchedOn : {true, false}) {
        for (const Road& road : roads) {
            SCOPED_TRACE(std::string(road.name) + (switchedOn ? "" : ", switched off"));
            // Both flags are written anew for each run, so that no road inherits them from the one
            // before.
            store().setBool(keys::kAsleep, road.enteredAsleep);
            store().setBool(keys::kTutorialSkipped, road.skippedBefore);
            enter(ScreenId::Bedroom);
            music = switchedOn ? 1 : 0;
            if (!road.enteredAsleep) tap(kLamp);
            ASSERT_TRUE(shows(kDark));
            road.take();
            waitForScreen(road.leadsTo);
            // The first skip ends at volume 1 with the music on and at 0 with it off. A replay
            // left with the back key ends at 0 either way, because it returns to the dark room.
            const float volume = switchedOn && road.heard ? 1 : 0;
            EXPECT_EQ(audio().musicVolume(), volume);
            background();
            foreground();
            EXPECT_EQ(audio().musicVolume(), volume) << "back from the background";
            // The hush may last as long as the dark room exists, even beneath another scene. Once
            // a single scene is left and it is not the bedroom, no hush may remain.
            if (director().sceneCount() == 1 && screen() != "Sleepview") {
                EXPECT_EQ(musicHushCount(), 0) << "the dark room is gone";
            }
        }
    }
}

TEST_F(Bedroom, EveryCategoryCanBeRedecoratedAndIsPromptedByItsName) {
    enter(ScreenId::Bedroom);
    openPanel();
    int number = 0;
    for (const DecorationCategory& category : bedroomCategories()) {
        chooseCategory(category.icon);
        // Taking the sounds also clears them, so each category is judged by its own prompt. The
        // plain yes or no lets the next line check both that the floor has its words and that the
        // others do not.
        const bool saysFloor = testing::Matches(Contains("Choose a fantastic floor.mp3"))(takeSounds());
        EXPECT_EQ(saysFloor, category.key == keys::kBedroomFloor);
        chooseItem(getFormatedString(category.thumbnail, category.items));
        EXPECT_FALSE(findAll(getFormatedString("Sleepview_useitem%d_%d.png", ++number, category.items)).empty());
        EXPECT_EQ(store().getInt(category.key), category.items);
    }
    // The first category has a second picture behind it, which must change with the first and go
    // back to 0 with it.
    EXPECT_TRUE(shows("Sleepview_useitemBack1_5.png"));
    chooseCategory("Sleepview_Mainthumb1.png");
    chooseItem("Sleepview_thumb1_5.png");
    EXPECT_TRUE(shows("Sleepview_useitem1_0.png") && shows("Sleepview_useitemBack1_0.png"));
}

TEST_F(Bedroom, TheTutorialEndsInTheLivingRoomTheFirstTime) {
    // Makes this count as the first time through, so the end leads to the living room and the flag
    // can be seen to change.
    store().setBool(keys::kTutorialFinished, false);
    dreamInTutorial();
    wait(2.1);
    tap(kLamp);
    EXPECT_TRUE(shows(kDark)) << "the lamp waits for the Next button";
    tap("common_Next.png");
    tap(kLamp);
    EXPECT_NEAR(waitForScreen("Phase_1"), 2.5, 0.1);
    EXPECT_TRUE(store().getBool(keys::kTutorialFinished));
    EXPECT_EQ(selected_icon, RoomNumber::LivingRoom);
}

TEST_F(Bedroom, LeavingTheTutorialInTheDarkWakesHerAndBringsTheMusicBack) {
    dreamInTutorial();
    // The back key is pressed while she dreams, so leaving has to undo both the sleep and the
    // hush.
    back();
    EXPECT_EQ(screen(), "Phase_1");
    EXPECT_FALSE(Is_Sleep);
    EXPECT_EQ(audio().musicVolume(), 1);
}

}  // namespace
}  // namespace dandrelle
