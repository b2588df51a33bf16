/*
 * Checks that the baby's outfit, moods and growth follow the saved values. The tests write to the
 * store, enter a room and then compare the slots, animations and skeletons on show with what those
 * values call for. Where one test goes through several cases, each round first sets the values it
 * depends on, because the saved game carries over from the round before.
 */
#include "baby/Outfit.h"
#include "core/Globals.h"
#include "core/Progress.h"
#include "core/Screens.h"
#include "tests/support/SavedGameTest.h"

namespace dandrelle {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;
using testing::UnorderedElementsAreArray;

class TheBaby : public SavedGameTest {
protected:
    /// The slots that show of the pieces that can be chosen.
    std::vector<std::string> worn() const {
        std::vector<std::string> pieces = baby().slots;
        // Pieces that can be chosen have a slash in their slot name: "Diper/2" stays, while
        // "Dress" is removed.
        std::erase_if(pieces, [](const std::string& slot) { return slot.find('/') == std::string::npos; });
        return pieces;
    }

    /// The next animations that she starts, after the one that runs now.
    std::vector<std::string> nextAnimations(int count) {
        std::vector<std::string> seen;
        for (int i = 0; i < count; ++i) {
            const std::string current = baby().animation;
            // Waits for a different name, so an animation that repeats is recorded once.
            waitUntil([&] { return baby().animation != current; });
            seen.push_back(baby().animation);
        }
        return seen;
    }
};

TEST_F(TheBaby, WearsTheStoredOutfitOfHerStage) {
    struct Case {
        Stage stage;
        std::vector<std::pair<keys::Key, int>> stored;
        std::vector<std::string> worn;
    };
    using namespace keys;
    // Each stage uses only some of the keys: the newborn's stored dress does not show, one toddler
    // dress fills three slots, and the girl's full dress 2 replaces her top 5. Numbers such as 99
    // and -1 show no piece.
    const std::vector<Case> cases{
        {Stage::Newborn, {{kDiaper, 2}, {kCrown, 4}, {kDress, 1}}, {"Diper/2", "Object/crown/4"}},
        {Stage::Toddler,
         {{kDress, 3}, {kShoes, 7}},
         {"Dress_Up/Dress_3/Dress", "Dress_Up/Dress_3/L_Silv", "Dress_Up/Dress_3/R_Silv", "Shoes/L_Shoes/7",
          "Shoes/R_Shoes/7"}},
        // In the living room the girl plays without her crown.
        {Stage::Girl, {{kTop, 4}, {kCrown, 9}}, {"Dress_Up/Top/4", "Dress_Up/Bottom/4"}},
        {Stage::Girl, {{kTop, 5}, {kDress, 2}}, {"Dress_Up/Full/2"}},
        {Stage::Girl, {{kDress, 99}, {kCrown, -1}}, {}},
    };
    for (const Case& each : cases) {
        // All six keys are cleared, or a piece from the previous case would still be worn.
        for (const Key key : {kDiaper, kCrown, kDress, kShoes, kTop, kBottom}) {
            store().setInt(key, 0);
        }
        for (const auto& [key, item] : each.stored) {
            store().setInt(key, item);
        }
        growTo(each.stage);
        enter(ScreenId::LivingRoom);
        EXPECT_THAT(worn(), UnorderedElementsAreArray(each.worn));
        // Top 4 also shows bottom 4, yet that bottom must not be written to the store.
        EXPECT_EQ(store().getInt(kBottom), 0);
    }
    // Looks at the last case, which is still on the screen.
    EXPECT_THAT(baby().slots, Contains("Dress")) << "a number out of range leaves her in her own dress";
}

TEST_F(TheBaby, NeverWearsTwoCrowns) {
    // A stored 0 shows crown 1, and a stored 5 shows crown 5 in its place. The exact match on the
    // list fails if both appear.
    for (const auto& [stored, shown] : {std::pair{0, "Object/crown/1"}, std::pair{5, "Object/crown/5"}}) {
        store().setInt(keys::kCrown, stored);
        enter(ScreenId::Bedroom);
        EXPECT_THAT(worn(), ElementsAre(shown));
    }
}

TEST_F(TheBaby, ShowsHerWishInMoodsVoiceAndBubble) {
    // Only the second need is low, so she asks for food and must show no dirt.
    setNeeds(90, 10, 90, 90);
    enter(ScreenId::LivingRoom);
    waitUntil([&] { return baby().animation == "2_Phase_Hungry_Step_1"; });
    // The three hungry steps run in order and then lead back to idle.
    EXPECT_THAT(nextAnimations(3), ElementsAre("2_Phase_Hungry_Step_2", "2_Phase_Hungry_Step_3", "1_Phase_Idle"));
    EXPECT_THAT(takeSounds(), Contains("2_Phase_Hungry_Step_1.mp3"));
    EXPECT_THAT(baby().slots, Not(Contains("Tool/Body_Dirt")));

    tap("common_thinkingpopup.png");
    EXPECT_NEAR(waitForScreen("Eating_View"), 1, 0.05);
    EXPECT_EQ(selected_icon, RoomNumber::FeedingRoom);
}

TEST_F(TheBaby, GetsDirtyWhenSheWishesForABath) {
    growTo(Stage::Girl);
    // Here the third need is the low one, and dirt shows on her body, face and hand.
    setNeeds(90, 90, 10, 90);
    enter(ScreenId::LivingRoom);
    EXPECT_THAT(baby().slots, IsSupersetOf({"Dirt_Body", "Face_Dirt_R2", "L_H_Dirt2"}));
}

TEST_F(TheBaby, GrowsInHerSleepOutOfSightAndInHerBedAsleep) {
    store().setBool(keys::kAsleep, true);
    for (const ScreenId room : {ScreenId::LivingRoom, ScreenId::FeedingRoom, ScreenId::Bathroom, ScreenId::Bedroom}) {
        // Back to the first stage in every round, since the room before has already let her grow.
        growTo(Stage::Newborn);
        store().setInt(keys::kLevel, kToddlerLevel);
        enter(room);
        ASSERT_EQ(store().getInt(keys::kStage), 2) << number(room);
        const ShownNode toddler = find("baby_2.json");
        if (room == ScreenId::Bedroom) {
            EXPECT_TRUE(shows("baby_2.json"));
            EXPECT_EQ(toddler.animation, "2_Phase_Sleeping_Continue");
        } else {
            // The growth is stored in every room, but while she sleeps only the bedroom shows her.
            EXPECT_FALSE(shows("baby_2.json")) << number(room);
        }
    }
}

TEST_F(TheBaby, GrowsAsTheRoomFadesInAndNotInTheRoomSheLeaves) {
    enter(ScreenId::Bathroom);
    store().setInt(keys::kLevel, kToddlerLevel);
    // The level is raised in the store and in the global while the bathroom is still running, so
    // the test would notice if that room let her grow.
    Level_Number = kToddlerLevel;
    fadeToScreen(ScreenId::LivingRoom, 1);
    // Two steps are enough for the new room to store the growth, but too few for the fade to have
    // replaced the old picture.
    step(2);
    EXPECT_EQ(store().getInt(keys::kStage), 2) << "the living room grows her in its first step";
    EXPECT_TRUE(shows("Baby_Front done.json")) << "the bathroom keeps the newborn it had";
    // The toddler has to appear within 0.6, before the fade of length 1 is over.
    waitUntil([&] { return shows("baby_2.json"); }, 0.6);
    EXPECT_FALSE(shows("Baby_Front done.json"));
}

TEST_F(TheBaby, ASaveThatLostHerStageTakesItFromHerLevel) {
    // Stages 0, 7 and -1 are not usable, so the level decides: 1 and 5 give the newborn, 25 gives
    // the girl.
    for (const auto& [level, stage, skeleton] :
         {std::tuple{1, 0, "Baby_Front done.json"}, {5, 7, "Baby_Front done.json"}, {25, -1, "Girl.json"}}) {
        store().setInt(keys::kLevel, level);
        store().setInt(keys::kStage, stage);
        enter(ScreenId::DressUp);
        EXPECT_TRUE(shows(skeleton)) << level << ", " << stage;
    }
}

TEST_F(TheBaby, CatchesUpOnGrowthThatWasMissed) {
    // Level 23 is past both growth levels while her stage is still the first. One visit has to
    // make up for both: stage 3, two growth steps, and the heart bar down from 50 to 0.
    store().setInt(keys::kLevel, 23);
    store().setFloat(keys::kHeartBar, 50);
    enter(ScreenId::LivingRoom);
    EXPECT_TRUE(shows("Girl.json"));
    // Neither of the earlier skeletons may be left beside the final one.
    EXPECT_FALSE(shows("Baby_Front done.json") || shows("baby_2.json"));
    EXPECT_EQ(store().getInt(keys::kStage), 3);
    EXPECT_EQ(store().getInt(keys::kGrowthSteps), 2);
    EXPECT_EQ(store().getFloat(keys::kHeartBar), 0);
}

}  // namespace
}  // namespace dandrelle
