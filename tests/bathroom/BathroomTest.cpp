/*
 * Plays the bathroom by simulated presses, rubs and waits on a saved game, then checks hearts,
 * slots, pictures and stored values. Soap, shower and towel are picked up at their holder, rubbed
 * over her until a condition holds and let go, while the brush is rubbed for a fixed amount. The
 * three washing tools follow one another in that order, and one used before its turn does nothing.
 * Heart_Count and Level_Number are globals shared with the game, so the tests set and read them
 * directly between steps.
 */
#include "bathroom/BathroomScenery.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "hud/Hearts.h"
#include "tests/support/SavedGameTest.h"

namespace dandrelle {
namespace {

using testing::Contains;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The dot matches any one character, so a slot called "Bubble/..." fits, and so does one with
// another letter in that place. The caret ties the match to the start of the slot name.
const auto kBubbles = Contains(ContainsRegex("^Bu.ble/"));

// These places are in the room's own coordinates and have to go through inRoom() before they can
// be pressed.
constexpr Vec2 kSoap{128, 522};
constexpr Vec2 kShower{50, 740};
constexpr Vec2 kTowel{175, 656};
constexpr Vec2 kBrush{721, 556};
/// Where the finger is while a tool is over her.
constexpr Vec2 kSoaping{400, 460};
constexpr Vec2 kRinsing{290, 550};

class Bathroom : public SavedGameTest {
protected:
    // The tool stays pressed for the whole rub and is let go only once isDone holds. The pause
    // afterwards gives the room time to settle before the next tool is picked up.
    void rubUntil(Vec2 holder, Vec2 middle, const std::function<bool()>& isDone) {
        press(inRoom(holder));
        scrubUntil(inRoom(middle), isDone);
        release(inRoom(middle));
        wait(0.6);
    }

    /// Until the tool's job earns its heart.
    void use(Vec2 holder, Vec2 middle) {
        // Hearts already on screen are counted before the rub, so an earlier tool's heart cannot
        // end this one: with 2 showing, the rub goes on until there are 3.
        const auto hearts = findAll(kHeartPicture).size();
        rubUntil(holder, middle, [&] { return findAll(kHeartPicture).size() > hearts; });
    }

    // The finger is held 180 to the right of the bubbles on her teeth. The picture is looked up on
    // each call, so the place is still right after she has changed stage.
    Vec2 bristlesOnHerMouth() const { return centreOf("TeethBubbles.png") + Vec2{180, 0}; }
    float barPercent() const { return find("progress_bar.png").percent; }
};

TEST_F(Bathroom, OrdinaryRubbingFinishesEveryToolAtEveryStage) {
    for (const Stage stage : {Stage::Newborn, Stage::Toddler, Stage::Girl}) {
        growTo(stage);
        setNeeds(90, 90, 0, 90);
        // The count is a global that outlives the loop round, and each stage must go from 0 to 4
        // on its own.
        Heart_Count = 0;
        enter(ScreenId::Bathroom);
        use(kSoap, kSoaping);
        EXPECT_THAT(baby().slots, kBubbles);
        // Soap adds bubbles but leaves the dirt. The shower then removes both and leaves drops,
        // which the towel takes away.
        EXPECT_THAT(baby().slots, Contains(HasSubstr("Dirt")));
        use(kShower, kRinsing);
        EXPECT_THAT(baby().slots, Not(kBubbles));
        EXPECT_THAT(baby().slots, Not(Contains(HasSubstr("Dirt"))));
        EXPECT_TRUE(shows("WaterDrop.png"));
        use(kTowel, kSoaping);
        EXPECT_FALSE(shows("WaterDrop.png") || shows("progress.png"));

        press(inRoom(kBrush));
        wait(1.5);
        // Pins the exact amount of brushing: 47 leaves the three hearts of the washing tools as
        // they are, and 1 more, 48 in all, earns the fourth.
        rub(bristlesOnHerMouth(), 47);
        EXPECT_EQ(Heart_Count, 3);
        rub(bristlesOnHerMouth(), 1);
        EXPECT_EQ(Heart_Count, 4);
        release(inRoom(kBrush));
        EXPECT_GT(store().getFloat("Levelprogress4"), 80);
    }
}

TEST_F(Bathroom, ToolsWaitForTheirTurnAndForHerToWake) {
    enter(ScreenId::Bathroom);
    // Throws away the sounds of entering, so that the empty list below speaks for the two taps
    // alone.
    takeSounds();
    tap(inRoom(kShower));
    tap(inRoom(kTowel));
    EXPECT_THAT(takeSounds(), IsEmpty());

    store().setBool(keys::kAsleep, true);
    enter(ScreenId::Bathroom);
    drag(inRoom(kSoap), inRoom(kSoaping));
    EXPECT_FALSE(shows("progress.png"));
    EXPECT_TRUE(shows("common_homebtn.png"));
}

TEST_F(Bathroom, SoapKeepsItsProgressOverAReleaseButTheBrushDoesNot) {
    enter(ScreenId::Bathroom);
    // The bar is looked up only after the progress picture is known to be showing, which the order
    // of the two conditions ensures.
    rubUntil(kSoap, kSoaping, [&] { return shows("progress.png") && barPercent() > 30; });
    const float before = barPercent();
    drag(inRoom(kSoap), inRoom(kSoaping));
    EXPECT_GE(barPercent(), before);

    // Two brushings of 40 would make 80, well past the 48 that earn a heart. None comes, so the
    // count must start again after each release.
    for (int attempt = 0; attempt < 2; ++attempt) {
        press(inRoom(kBrush));
        rub(bristlesOnHerMouth(), 40);
        release(inRoom(kBrush));
        wait(0.6);
    }
    EXPECT_EQ(Heart_Count, 0);
    EXPECT_THAT(baby().slots, Not(Contains("Teeth_Dirt")));
}

TEST_F(Bathroom, TheBathGoesOnWhenSheGrowsInIt) {
    enter(ScreenId::Bathroom);
    use(kSoap, kSoaping);
    // Changing the level is enough to make her grow at the next step, without entering the room
    // again: 10 brings the second stage and 20 the third.
    Level_Number = 10;
    step();
    ASSERT_TRUE(shows("baby_2.json"));
    EXPECT_THAT(baby().slots, kBubbles);

    use(kShower, kRinsing);
    rubUntil(kTowel, kSoaping, [&] { return shows("progress.png") && barPercent() > 50; });
    // The brush is held while she grows. The 30 before and the 18 after add up to the needed 48,
    // so the third heart shows that the growth lost nothing.
    press(inRoom(kBrush));
    rub(bristlesOnHerMouth(), 30);
    const auto drops = findAll("WaterDrop.png").size();
    Level_Number = 20;
    wait(0.1);
    ASSERT_TRUE(shows("Girl.json"));
    EXPECT_EQ(findAll("WaterDrop.png").size(), drops);
    rub(bristlesOnHerMouth(), 18);
    EXPECT_EQ(Heart_Count, 3);
    release(inRoom(kBrush));
    use(kTowel, kSoaping);
}

TEST_F(Bathroom, EveryCategoryCanBeRedecoratedAndTakenOutForGood) {
    enter(ScreenId::Bathroom);
    openPanel();
    int number = 0;
    // The number follows the order of the list, so the picture names depend on that order. The
    // third category has a name pattern of its own.
    for (const DecorationCategory& category : bathroomCategories()) {
        const std::string picture =
            ++number == 3 ? "Soap_Icon_%d.png" : getFormatedString("Bath_View_%d_Use_%d.png", number);
        const std::string thumbnail = getFormatedString(category.thumbnail, category.items);
        chooseCategory(category.icon);
        chooseItem(thumbnail);
        EXPECT_EQ(findAll(getFormatedString(picture, category.items)).size(), 1) << picture;
        EXPECT_EQ(store().getInt(category.key), category.items);
        // Choosing the item already in place takes it out again and stores 0.
        chooseItem(thumbnail);
        EXPECT_EQ(store().getInt(category.key), 0);
    }

    // A second tap while the first choice is flying in, or just as it lands.
    chooseCategory("Bath_View_MainIcon_5.png");
    // The gap between the taps runs from 0 to 35 sixtieths of a second, to catch each step of the
    // flight. Each round ends with the item taken out, so the next starts from the same state.
    for (int steps = 0; steps < 36; ++steps) {
        tap("Bath_View_5_Thumb_2.png");
        wait(steps / 60.0);
        chooseItem("Bath_View_5_Thumb_2.png");
        EXPECT_TRUE(shows("Bath_View_5_Use_0.png")) << steps << " steps between the taps";
    }
}

TEST_F(Bathroom, TheTutorialLeadsThroughSoapAndShowerToBed) {
    enter(ScreenId::BathTutorial);
    // The shower comes before the soap here, so it must not start any progress.
    drag(inRoom(kShower), inRoom(kRinsing));
    EXPECT_FALSE(shows("progress.png"));

    for (const auto& [holder, middle] : {std::pair{kSoap, Vec2{400, 520}}, {kShower, kRinsing}}) {
        use(holder, middle);
        tap(kHeartPicture);
        wait(0.6);
    }
    // The two escapes are Unicode isolate marks around her name, which keep its writing direction
    // apart from the sentence. They are part of the expected text.
    EXPECT_THAT(texts(), Contains("\u2068Mia\u2069 is tired,let's take her out"));
    EXPECT_EQ(Heart_Count, 0);
    tap("MainLayer_btn_thumb5.png");
    waitForScreen("Sleepview_Tutorial", 0.6);
}

}  // namespace
}  // namespace dandrelle
