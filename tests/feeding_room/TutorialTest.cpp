/*
 * Plays the feeding tutorial with drags and taps and checks what is shown, heard and stored. Each
 * test passes through start(), so the saved values it depends on are written before that call.
 * From there feedHer() replaces the instruction with the hint about hearts, a tap on the heart
 * brings the praise, and the next button brings the bathroom prompt.
 */
#include "core/Globals.h"
#include "core/Texts.h"
#include "hud/Hearts.h"
#include "tests/feeding_room/FeedingRoomTest.h"

namespace dandrelle {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

constexpr const char* kApple = "shop_thum1_item1.png";
constexpr const char* kBathButton = "MainLayer_btn_thumb4.png";
constexpr const char* kNextButton = "common_Next.png";

class FeedingTutorialTest : public FeedingRoomTest {
protected:
    /// By way of the first tutorial, which sets her wish.
    void start() {
        enter(ScreenId::LivingRoomTutorial);
        enter(ScreenId::FeedingTutorial);
    }

    // The short wait lets the text and the animation change before a test reads them.
    void feedHer() {
        drag(centreOf(kApple), {400, 560});
        wait(0.3);
    }
};

TEST_F(FeedingTutorialTest, LeadsFromTheMealToTheBathAndChangesNoProgress) {
    // A bar that is not empty shows both that the tutorial displays the stored value and that its
    // heart adds nothing: 25 must still be there at the end.
    store().setFloat(keys::kHeartBar, 25);
    start();
    EXPECT_THAT(texts(), ElementsAre("To feed her drag the food."));

    feedHer();
    EXPECT_EQ(baby().animation, "3_Phase_Eating");
    EXPECT_THAT(texts(), ElementsAre("Earn hearts to get experience and grow your baby."));
    // Too late to skip, too early to go on.
    tap("common_Skip.png");
    tap(kNextButton);
    tap(kHeartPicture);
    EXPECT_THAT(texts(), ElementsAre("Great Job"));
    EXPECT_FALSE(shows(kBathButton));

    tap(kNextButton);
    EXPECT_THAT(texts(), ElementsAre("It's a shower time,Take the \u2068Mia\u2069 to the bathroom."));
    EXPECT_EQ(find("common_heart_progress.png").percent, 25);
    tap(kBathButton);
    EXPECT_NEAR(waitForScreen("Bath_View_Tutorial"), 0.5, 0.05);
    EXPECT_EQ(Heart_Count, 0);
    EXPECT_EQ(foodBar(), 0);
    EXPECT_EQ(store().getFloat(keys::kHeartBar), 25);
}

TEST_F(FeedingTutorialTest, DroppedFoodReturnsAndNextRepeatsTheInstructionNowAndThen) {
    start();
    // Read before the drag, because the test compares the food's final place with it.
    const Vec2 home = centreOf(kApple);
    drag(home, {650, 300});
    waitForUnlock();
    EXPECT_EQ(findAll(kApple).size(), 1);
    EXPECT_EQ(centreOf(kApple), home);

    takeSounds();
    // Of two taps in quick succession only one speaks. After two seconds of rest a third tap
    // speaks again.
    tap(kNextButton);
    tap(kNextButton);
    EXPECT_THAT(takeSounds(), Contains("To feed her drag the food.mp3").Times(1));
    wait(2);
    tap(kNextButton);
    EXPECT_THAT(takeSounds(), Contains("To feed her drag the food.mp3"));

    tap("common_Skip.png");
    EXPECT_EQ(screen(), "Phase_1");
}

TEST_F(FeedingTutorialTest, ShowsTheNewbornWithOneCrownWhateverHerAge) {
    growTo(Stage::Girl);
    store().setInt(keys::kCrown, 4);
    store().setInt(keys::kDress, 2);
    start();
    EXPECT_EQ(baby().name, "Baby_Front done.json");
    EXPECT_THAT(baby().slots, Contains("Object/crown/4"));
    // Counting by prefix also catches a second crown of another number beside the stored 4.
    EXPECT_THAT(baby().slots, Contains(StartsWith("Object/crown")).Times(1));
}

TEST_F(FeedingTutorialTest, EveryTextStaysOnTheCardInEveryLanguage) {
    store().setString(keys::kBabyName, "Wilhelmina Maria");
    store().setBool(keys::kHasChosenLanguage, true);
    for (const Language& language : kLanguages) {
        // Text and card are looked up anew at each call, since each step changes the text. Only
        // the top and bottom edges are compared, not the width.
        const auto expectOnCard = [&] {
            const Rect card = find("congrates_bg3.png").box;
            const std::string text = texts().at(0);
            const Rect box = find(text).box;
            EXPECT_TRUE(box.y > card.y && box.y + box.height < card.y + card.height) << text;
        };
        store().setInt(keys::kChosenLanguage, language.id);
        start();
        expectOnCard();
        feedHer();
        expectOnCard();
        tap(kHeartPicture);
        expectOnCard();
        tap(kNextButton);
        expectOnCard();
    }
}

}  // namespace
}  // namespace dandrelle
