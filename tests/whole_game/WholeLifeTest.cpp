// One baby's whole life, by touches alone.
#include "core/Globals.h"
#include "core/Keys.h"
#include "core/Progress.h"
#include "hud/Hearts.h"
#include "tests/support/SavedGameTest.h"

namespace dandrelle {
namespace {

using testing::ElementsAre;

constexpr const char* kSoap = "Soap_Icon_0.png";
constexpr const char* kLamp = "Sleepview_useitem6_0.png";
constexpr const char* kNext = "common_Next.png";
constexpr const char* kClose = "fruitview_close.png";

class WholeLife : public PlayTest {
protected:
    static int level() { return store().getInt(keys::kLevel); }

    /// Waits until the screen has come and takes touches.
    void arrive(std::string_view name) {
        waitForScreen(name);
        waitForUnlock();
        wait(1.1);
    }

    void pressPlay() {
        arrive("MainScreen");
        tap("MS_play.png");
    }

    void visitFromMap(const char* house, std::string_view name) {
        arrive("LevelScreen");
        tap(house);
        arrive(name);
    }

    void walkTo(const char* thumbnail, std::string_view name) {
        waitForUnlock();
        // The thought bubble may show the same picture; the drawer's is the one at the bottom.
        for (const ShownNode& node : findAll(thumbnail)) {
            // The bound of 150 leaves the bubble's copy untouched.
            if (node.box.centre().y < 150) tap(node.box.centre());
        }
        arrive(name);
    }

    /// Moves a tool all over her until its job is done.
    void scrub(Vec2 holder, Vec2 middle) {
        press(holder);
        scrubUntil(inRoom(middle), [&] { return shows("progress.png"); });
        scrubUntil(inRoom(middle), [&] { return !shows("progress.png"); });
        release(inRoom(middle));
        wait(0.7);
    }

    void soap() { scrub(centreOf(kSoap), {400, 470}); }
    void shower() { scrub(inRoom({50, 740}), {290, 550}); }

    /// Up to the dark of the last lesson.
    void playTheTutorialsUntilSheDreams(const char* name) {
        // An empty `name` types nothing, which is how the replays pass through the naming step.
        arrive("Phase_1_Tutorial");
        tap(kNext);
        wait(1.1);
        type(name);
        enter();
        wait(1.2);
        tap(kNext);
        drag(centreOf("view1_main6_itemUse0.png"), inRoom({547, 392}, 0.85F));
        wait(0.6);
        tap(kHeartPicture);
        wait(0.1);
        tap("MainLayer_btn_thumb3.png");

        arrive("Eating_View_Tutorial");
        drag(centreOf("shop_thum1_item1.png"), {400, 560});
        wait(0.5);
        tap(kHeartPicture);
        tap(kNext);
        tap("MainLayer_btn_thumb4.png");

        arrive("Bath_View_Tutorial");
        soap();
        tap(kHeartPicture);
        wait(0.7);
        shower();
        tap(kHeartPicture);
        tap("MainLayer_btn_thumb5.png");

        arrive("Sleepview_Tutorial");
        tap(kLamp);
        wait(2.1);
    }

    // Ends the last lesson the regular way: on from its text, and then a second tap on the lamp
    // that the shared part has already used once.
    void playTheTutorials(const char* name) {
        playTheTutorialsUntilSheDreams(name);
        tap(kNext);
        tap(kLamp);
    }

    void openHerCard() {
        tap("common_heart_back.png");
        wait(1.6);
    }

    /// Collects every heart, and closes the celebration if that raised the level.
    void collectHearts() {
        waitForUnlock();
        wait(0.3);
        // A heart can end the whole life, which leads to the map, so the screen is checked before
        // each further heart. The pictures are looked up anew on every pass, because a collected
        // heart is gone and a celebration may have come up in between.
        while (screen() != "LevelScreen" && shows(kHeartPicture)) {
            tap(kHeartPicture);
            wait(3.1);
            if (!shows("LevelUp_Popup.png")) continue;
            wait(1);
            tap(kClose);
            wait(0.2);
        }
    }

    void play() {
        drag(centreOf("view1_main11_itemUse0.png"), inRoom({720, 420}));
        collectHearts();
    }

    void feed() {
        tap("Eating_view_shopping_cart.png", 0);
        tap("shop_thum1_item2.png");
        wait(0.6);
        tap(kClose);
        // The food can only be dragged once the shop no longer covers the room, so its background
        // picture has to be gone first.
        waitUntil([&] { return !shows("Eatingview_shop_Backgrounds.png"); });
        wait(1.5);
        drag(centreOf("Eating_Food_1_2.png"), inRoom({400, 460}), 30);
        collectHearts();
    }

    void bathe() {
        soap();
        shower();
        scrub(centreOf("Bath_View_4_Use_0.png"), {400, 500});
        collectHearts();
    }

    // The lamp goes off, the need fills up to 100 in the dark, and the second tap wakes her, so
    // the walk goes on from a lit room.
    void nap() {
        tap(kLamp);
        waitUntil([] { return store().getFloat(needKey(RoomNumber::Bedroom)) >= 100; }, 45);
        tap(kLamp);
        wait(1);
    }

    /// One round through every room, from the living room and back to it. Each but the bedroom earns hearts.
    void careForHerEverywhere(const char* crown) {
        // Level and bar make one number, so that a heart which raises the level still counts as a
        // gain although the bar starts over: level 3 with 90 gives 390, level 4 with 5 gives 405.
        const auto hearts = [] { return level() * 100 + store().getFloat(keys::kHeartBar); };
        walkTo("MainLayer_btn_thumb3.png", "Eating_View");
        // Taken again before each room, so that each comparison covers that room's hearts alone.
        float before = hearts();
        feed();
        EXPECT_GT(hearts(), before);
        walkTo("MainLayer_btn_thumb4.png", "Bath_View");
        before = hearts();
        bathe();
        EXPECT_GT(hearts(), before);
        walkTo("MainLayer_btn_thumb5.png", "Sleepview");
        nap();
        back();

        visitFromMap("Levelscreen_level2.png", "DressupView");
        if (!shows("DressUp_MainIcon_Crown.png")) tap(inRoom({728, -25}));
        tap("DressUp_MainIcon_Crown.png");
        tap(crown);
        wait(0.6);
        tap("common_homebtn.png");
        visitFromMap("Levelscreen_level5.png", "Phase_1");
    }

    void playUntilLevel(int wanted) {
        // The test is for a different level rather than a lower one, because the last call waits
        // for the first level after the highest has been reached. With a less-than it would return
        // at once.
        for (int logs = 0; level() != wanted; ++logs) {
            // A failed `ASSERT_LT` leaves only this method, and the test itself goes on with its
            // next line.
            ASSERT_LT(logs, 400) << "the level does not rise";
            // Each round of play waits until the need has dropped below 80 again.
            waitUntil([] { return store().getFloat(needKey(RoomNumber::LivingRoom)) < 80; }, 40);
            play();
        }
    }

    // What shows after this has to come from the save, since the game is started anew and entered
    // by way of the title and the map.
    void comeBackTomorrow() {
        restart();
        pressPlay();
        visitFromMap("Levelscreen_level5.png", "Phase_1");
    }

    using PlayTest::tap;
    // Picks one of several nodes with the same picture, and throws when there are too few. The
    // using-declaration before it keeps the inherited forms of `tap` visible, which this overload
    // would otherwise hide.
    void tap(const char* name, std::size_t which) { tap(findAll(name).at(which).box.centre()); }
};

TEST_F(WholeLife, FromHerNamingThroughLevel30AndBackToTheCradle) {
    launch();
    pressPlay();
    playTheTutorials("Noor");
    arrive("Phase_1");
    EXPECT_EQ(store().getString(keys::kBabyName), "Noor");
    EXPECT_EQ(level(), 1);

    struct Age {
        const char* skeleton;
        const char* crownThumbnail;
        /// What she wears of it in the living room, where the girl plays without hers.
        std::vector<std::string> crown;
        // The level at which this age is over. Playing up to it must bring the next entry's
        // skeleton, which the following pass expects at its start.
        int until;
    };
    for (const Age& age : {Age{"Baby_Front done.json", "DressUp_Char1_3_2.png", {"Object/crown/2"}, kToddlerLevel},
                           Age{"baby_2.json", "DressUp_Char2_3_3.png", {"Object/crown/3"}, kGirlLevel},
                           Age{"Girl.json", "DressUp_Char3_5_4.png", {}, kLastLevel}}) {
        ASSERT_TRUE(shows(age.skeleton));
        careForHerEverywhere(age.crownThumbnail);
        comeBackTomorrow();
        std::vector<std::string> crowns = find(age.skeleton).slots;
        // The slots hold everything she wears, so all but the crowns are dropped before the
        // comparison. For the girl, nothing may be left.
        std::erase_if(crowns, [](const std::string& slot) { return !slot.starts_with("Object/crown/"); });
        EXPECT_EQ(crowns, age.crown);
        playUntilLevel(age.until);
    }

    // Playing on from the last level leads round to the first. The map is then on the screen,
    // which is also what ends the collecting of hearts.
    playUntilLevel(kFirstLevel);
    EXPECT_EQ(screen(), "LevelScreen");
    comeBackTomorrow();
    EXPECT_TRUE(shows("Baby_Front done.json"));
    EXPECT_THAT(texts(), ElementsAre("1"));
    EXPECT_EQ(babyName(), "Noor");
}

TEST_F(WholeLife, AReplayOfTheTutorialsReturnsToTheRoomAsItWasLeft) {
    launch();
    pressPlay();
    playTheTutorials("Noor");
    arrive("Phase_1");
    walkTo("MainLayer_btn_thumb4.png", "Bath_View");
    // Only the soap is used and its heart is left hanging, so the room is half done when the
    // replay begins.
    soap();

    tap("common_heart_back.png");
    wait(1.6);
    tap("charlayer_education.png");
    playTheTutorials("");
    arrive("Bath_View");
    // A count of one shows that the replay has left no scene stacked under or over the room.
    EXPECT_EQ(director().sceneCount(), 1);
    EXPECT_EQ(audio().musicVolume(), 1);
    EXPECT_FALSE(shows("charlayer_Popup.png"));

    // The soap's heart is still there, the bath goes on from the soap, and the drawer works.
    shower();
    collectHearts();
    // One heart from the soap and one from the shower make 12.5. Both values are exact as floats,
    // so they can be compared for equality. The hearts tapped in the lessons add nothing to the
    // bar.
    EXPECT_EQ(store().getFloat(keys::kHeartBar), 2 * 6.25F);
    tap("MainLayer_btn_thumb1.png");
    waitForShown("Bath_View_MainIcon_1.png", 1);
}

TEST_F(WholeLife, TheTutorialsReplayedInTheDarkBedroomLeaveItDarkAndQuietHoweverTheyEnd) {
    launch();
    pressPlay();
    playTheTutorials("Noor");
    arrive("Phase_1");
    walkTo("MainLayer_btn_thumb5.png", "Sleepview");
    tap(kLamp);
    wait(2.1);
    // Skipped once, so that leaving a lesson returns here rather than to the living room.
    store().setBool(keys::kTutorialSkipped, true);

    // Each entry plays the lessons from the same dark bedroom and ends them in another way. The
    // text names the entry in a failure's trace.
    const std::pair<const char*, std::function<void()>> replays[] = {
        {"played to their end", [&] { playTheTutorials(""); }},
        {"left in the lesson's dark with the back key",
         [&] {
             playTheTutorialsUntilSheDreams("");
             back();
         }},
        {"skipped in the lesson's dark",
         [&] {
             playTheTutorialsUntilSheDreams("");
             tap("common_Skip.png");
         }},
        {"skipped in the first lesson",
         [&] {
             arrive("Phase_1_Tutorial");
             tap("common_Skip.png");
         }},
    };
    // No pass resets the room, so each replay starts from what the one before has left behind.
    for (const auto& [ending, play] : replays) {
        SCOPED_TRACE(ending);
        openHerCard();
        tap("charlayer_education.png");
        play();
        arrive("Sleepview");
        EXPECT_TRUE(Is_Sleep);
        EXPECT_TRUE(shows("Sleep_Light-OFF.png"));
        EXPECT_EQ(audio().musicVolume(), 0);
        background();
        foreground();
        EXPECT_EQ(audio().musicVolume(), 0) << "back from the background";

        // The lullaby plays on alone, whatever her card's music switch says.
        openHerCard();
        // The switch goes off and on again, so `music` ends at 1 while the volume has to stay at
        // 0.
        tap("charlayer_music.png");
        wait(0.5);
        tap("charlayer_music_off.png");
        EXPECT_EQ(music, 1);
        EXPECT_EQ(audio().musicVolume(), 0);
        tap(kClose);
        wait(1.6);
    }
    // Only the lit lamp gives the music its volume back.
    tap(kLamp);
    EXPECT_EQ(audio().musicVolume(), 1);
}

}  // namespace
}  // namespace dandrelle
