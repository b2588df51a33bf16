/*
 * Plays the dressing room as the player does, by tapping categories, thumbnails and buttons, and
 * checks both what the baby wears on screen and what is stored. Each test sets the stage, level or
 * needs first and enters the room afterwards, since the room is built from the stored values. A
 * worn item is stored as its number and an empty place as 0. The photo tests add the popup over
 * the room, the picture file it leaves and the call that hands the photo to the host.
 */
#include <algorithm>
#include <filesystem>

#include "core/Format.h"
#include "core/Globals.h"
#include "dress_up/DressUpCategories.h"
#include "hud/Hearts.h"
#include "tests/support/SavedGameTest.h"

namespace dandrelle {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

constexpr const char* kFrame = "DressUp_Frame.png";

class DressUp : public SavedGameTest {
protected:
    // The category has to be opened first, because a thumbnail can only be tapped while its
    // category shows. The item's number is put into the category's name pattern to find its
    // picture.
    void choose(const DecorationCategory& category, int item) {
        chooseCategory(category.icon);
        chooseItem(getFormatedString(category.thumbnail, item));
    }

    /// What tells one choice from another: her slots, and the room's pictures.
    std::vector<std::string> look() const {
        // The slots alone would miss items that change the room and not her, so the pictures in
        // use are added.
        std::vector<std::string> parts = baby().slots;
        for (const ShownNode& picture : findAll("DressUp_*_Use_*")) {
            parts.push_back(picture.name);
        }
        return parts;
    }

    // In the order top, bottom, dress.
    static std::array<int, 3> girlClothes() {
        return {store().getInt(keys::kTop), store().getInt(keys::kBottom), store().getInt(keys::kDress)};
    }

    /// Of the previous and the next arrow of the thumbnails; 0 when one does not show.
    std::pair<int, int> itemArrows() const {
        const auto opacityOf = [this](const char* picture) {
            for (const ShownNode& arrow : findAll(picture)) {
                // The same arrow pictures can show elsewhere on the screen, so only those at the
                // height of the thumbnails count.
                if (arrow.box.centre().y > 90 && arrow.box.centre().y < 280) return arrow.opacity;
            }
            return 0;
        };
        return {opacityOf("View1_Pre.png"), opacityOf("View1_Next.png")};
    }

    void takePhoto() {
        tap("DressUp_camera.png");
        wait(0.5);
    }
};

TEST_F(DressUp, EveryItemOfEveryStageCanBePutOnAndTakenOff) {
    // Each item is expected to go on with the first tap and off with the second. A crown already
    // worn would turn that round.
    store().setInt(keys::kCrown, 0);
    setNeeds(0, 100, 100, 100);
    for (const Stage stage : {Stage::Newborn, Stage::Toddler, Stage::Girl}) {
        growTo(stage);
        enter(ScreenId::DressUp);
        for (const DecorationCategory& category : dressUpCategories(stage)) {
            // A pacifier puts itself away after a while and resets its key, so it has a test of
            // its own below.
            if (category.key == keys::kPacifier) continue;
            chooseCategory(category.icon);
            for (int item = 1; item <= category.items; ++item) {
                const std::string thumbnail = getFormatedString(category.thumbnail, item);
                SCOPED_TRACE(thumbnail);
                const auto before = look();
                chooseItem(thumbnail);
                EXPECT_NE(look(), before);
                EXPECT_EQ(store().getInt(category.key), item);
                chooseItem(thumbnail);
                // Comparing the whole look also catches a slot or picture left behind by the item
                // just taken off.
                EXPECT_EQ(look(), before);
                EXPECT_EQ(store().getInt(category.key), 0);
            }
        }
    }
}

TEST_F(DressUp, EachPacifierIsPutAwayAfterItsOwnTime) {
    enter(ScreenId::DressUp);
    chooseItem("DressUp_Char1_1_10.png");
    EXPECT_THAT(baby().slots, Contains("Object/pacifire/Pacifier_10"));
    EXPECT_EQ(baby().animation, "5_Phase_Pecifier_Use");
    wait(1);
    chooseItem("DressUp_Char1_1_9.png");
    // Number 9 goes on about 1 second after number 10, is still there at about 2.6 and is gone by
    // 2.9. It thus lasts between 1.6 and 1.9 seconds from its own start, and the time begun for
    // number 10 must not take it away.
    wait(1.6);
    EXPECT_THAT(baby().slots, Contains("Object/pacifire/Pacifier_9"));
    wait(0.3);
    EXPECT_THAT(baby().slots, Not(Contains(HasSubstr("pacifire"))));
    EXPECT_EQ(store().getInt(keys::kPacifier), 0);
}

TEST_F(DressUp, HerFirstCategoryLooksAsItDidOnEntryWhenChosenAgain) {
    using Arrows = std::pair<int, int>;
    for (const Stage stage : {Stage::Newborn, Stage::Girl}) {
        SCOPED_TRACE(testing::Message() << "stage " << number(stage));
        growTo(stage);
        enter(ScreenId::DressUp);
        const auto& categories = dressUpCategories(stage);
        EXPECT_EQ(itemArrows(), Arrows(0, kOpaque));
        chooseItem(getFormatedString(categories[0].thumbnail, 6));
        // Reaching item 6 brings the thumbnails to their end, so the next arrow is dimmed and the
        // previous one is lit.
        EXPECT_EQ(itemArrows(), Arrows(kOpaque, kDimmed));

        chooseCategory(categories[1].icon);
        EXPECT_EQ(itemArrows(), Arrows(kDimmed, kOpaque));
        chooseCategory(categories[0].icon);
        // On entry the previous arrow is missing, whereas the second category shows it dimmed.
        // Coming back must hide it again, not merely dim it.
        EXPECT_EQ(itemArrows(), Arrows(0, kOpaque));
    }
}

TEST_F(DressUp, TheGirlsTopBottomAndDressGoTogetherAndShowInEveryRoom) {
    growTo(Stage::Girl);
    enter(ScreenId::DressUp);
    const auto& clothes = dressUpCategories(Stage::Girl);
    // Dress 4 goes on first, so that top 3 has something to replace. The top clears the dress and
    // brings bottom 3 along, giving 3, 3, 0. Bottom 5 then changes only its own place, and dress 2
    // at the end clears both.
    choose(clothes[2], 4);
    choose(clothes[0], 3);
    EXPECT_THAT(girlClothes(), ElementsAre(3, 3, 0));
    choose(clothes[1], 5);
    EXPECT_THAT(girlClothes(), ElementsAre(3, 5, 0));
    EXPECT_THAT(takeSounds(), Not(Contains(HasSubstr("diaper"))));

    // The dressing room comes last because the final choice below is made in it.
    for (const ScreenId room : {ScreenId::LivingRoom, ScreenId::FeedingRoom, ScreenId::Bathroom, ScreenId::Bedroom,
                                ScreenId::MiniGameHub, ScreenId::DressUp}) {
        enter(room);
        EXPECT_THAT(baby().slots, IsSupersetOf({"Dress_Up/Top/3", "Dress_Up/Bottom/5"})) << screen();
        // The living room leaves the crown out although she still owns it, and the other rooms
        // must show it exactly once.
        const bool playsWithoutCrown = room == ScreenId::LivingRoom;
        EXPECT_EQ(std::ranges::count(baby().slots, "Object/crown/1"), playsWithoutCrown ? 0 : 1) << screen();
    }
    choose(clothes[2], 2);
    EXPECT_THAT(girlClothes(), ElementsAre(0, 0, 2));
}

TEST_F(DressUp, HerLevelDecidesHerStageHere) {
    // Only the level is set. Entering the room has to work out stage 1 from level 15, store it and
    // load the matching figure.
    store().setInt(keys::kLevel, 15);
    enter(ScreenId::DressUp);
    EXPECT_TRUE(shows("baby_2.json"));
    EXPECT_EQ(store().getInt(keys::kStage), 1);
}

TEST_F(DressUp, SavingThePhotoReachesThePicturesFolderAndNothingBeneathTheButton) {
    growTo(Stage::Toddler);
    enter(ScreenId::DressUp);
    takePhoto();
    EXPECT_TRUE(shows("Image_Save.png"));
    // This point lies on the save button and on a dress thumbnail beneath it. If the tap went
    // through, a dress would be put on and its key would no longer be 0.
    const Vec2 onButtonAndThumbnail = inRoom({630, 110});
    ASSERT_TRUE(find("DressUp_Char2_1_5.png").box.contains(onButtonAndThumbnail));
    tap(onButtonAndThumbnail);
    EXPECT_FALSE(std::filesystem::is_empty(dataFolder() / "Pictures"));
    EXPECT_EQ(store().getInt(keys::kDress), 0);
    wait(0.5);
    EXPECT_FALSE(shows(kFrame));
}

TEST_F(DressUp, ANewLevelIsCelebratedInFrontOfThePhoto) {
    // The bar is almost full and one heart is waiting, so tapping that heart brings the new level
    // while the photo is open.
    store().setFloat(keys::kHeartBar, 99);
    Heart_Count = 1;
    enter(ScreenId::DressUp);
    tap(kHeartPicture);
    takePhoto();
    waitForShown("LevelUp_Popup.png");
    wait(1.1);
    tap("fruitview_close.png");
    wait(0.2);
    EXPECT_FALSE(shows("LevelUp_Popup.png"));
    // Saving works only if closing the popup has left the photo open behind it.
    tap("DressUp_SaveButton.png");
    EXPECT_THAT(takeCalls(), Contains(Field(&JavaCall::method, "SaveImageToGallery")));
}

TEST_F(DressUp, APhotoThatCannotBeWrittenIsNotReplacedByTheLastOne) {
    enter(ScreenId::DressUp);
    takePhoto();
    // The first photo leaves its file on the disk, and the back key closes the photo but not the
    // room.
    back();
    wait(0.1);
    ASSERT_FALSE(shows(kFrame));
    EXPECT_EQ(screen(), "DressupView");

    const auto file = files().writableDirectory() / "Image_Save.png";
    std::filesystem::remove(file);
    // A folder with something in it now holds the file's name, so the photo can neither be written
    // there nor clear the way with a plain remove.
    std::filesystem::create_directories(file / "in the way");
    takePhoto();
    // The flag must be down as well, or the game would go on believing that a photo is open.
    EXPECT_FALSE(shows(kFrame) || ISCameraPopupOpen);
    // Close to where the save button would be, so a button left behind would hand over a photo.
    tap(inRoom({600, 130}));
    EXPECT_THAT(takeCalls(), Not(Contains(Field(&JavaCall::method, "SaveImageToGallery"))));
}

}  // namespace
}  // namespace dandrelle
