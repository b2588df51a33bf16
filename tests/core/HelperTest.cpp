/*
 * Checks the small helpers that the rooms rely on: scaling, label fitting, text formatting,
 * loading of progress, and the handling of skeleton slots and bones. Most tests feed in a few
 * chosen values, including damaged or missing ones, and compare the exact result. The skeleton
 * tests share a doll and step the stage, because a sprite takes its bone's place as time runs.
 */
#include "core/Drawing.h"
#include "core/Format.h"
#include "core/FxSkeletonSprite.h"
#include "core/Globals.h"
#include "core/Progress.h"
#include "core/SpareHelpers.h"
#include "engine_additions/LabelFitting.h"
#include "tests/core/StageTest.h"
#include "tests/support/LogCapture.h"

namespace dandrelle {
namespace {

using namespace testing;

using HelperTest = StageTest;

TEST_F(HelperTest, OnlyASpriteOnALayerTakesTheDesignScale) {
    // Upright windows are measured against 768 by 1024 on each axis, so 1536 by 2048 gives 2 and
    // 2. The last two windows get one scale for both axes.
    const std::vector<std::pair<Size, Vec2>> windows{
        {{1536, 2048}, {2, 2}}, {{768, 1536}, {1, 1.5}}, {{1024, 768}, {1, 1}}, {{768, 768}, {0.75, 0.75}}};
    for (const auto& [window, scale] : windows) {
        director().view()->designSize = window;
        const auto sprite = createSprite(*stage, "MS_play.png", {});
        EXPECT_EQ(scaleOf(*sprite), scale);
        // A sprite inside another keeps scale 1, since it already takes on its parent's scale and
        // would otherwise be scaled twice.
        EXPECT_THAT(scaleOf(*createSprite(*sprite, "MS_play.png", {})), IsAt(1, 1));
    }
}

TEST_F(HelperTest, ALabelShrinksOnceInProportionAndNeverGrows) {
    // The box is 300 wide at size 40. A width of 150 halves the size to 20, 97 gives 12.9 and is
    // cut to 12, and 600 leaves it at 40.
    for (const auto& [width, fontSize] : {std::pair{150, 20}, {600, 40}, {97, 12}}) {
        const auto label = make<Label>("Play", kRoundedFont, 40);
        label->setBox({300, 100});
        wrapText(*label, static_cast<float>(width));
        EXPECT_EQ(label->fontSize(), fontSize);
    }
}

TEST_F(HelperTest, WhatIsFilledInIsNeverReadAsAPattern) {
    EXPECT_EQ(getFormatedString("Food_%d_%d.png", 3, -12), "Food_3_-12.png");
    // The filled-in text contains pattern signs itself and must come out unchanged, since it is
    // not scanned again.
    EXPECT_EQ(getFormatedString("%s is tired", "%s%n{}"), "%s%n{} is tired");
}

TEST_F(HelperTest, ADamagedSaveLoadsAsProgressThatCanBePlayed) {
    // Levels are held between 1 and 30, so -4 and 0 load as 1 and 99 loads as 30.
    for (const auto& [stored, level] : {std::pair{-4, 1}, {0, 1}, {17, 17}, {99, 30}}) {
        store().setInt("Level_Number", stored);
        loadLevel();
        EXPECT_EQ(Level_Number, level);
    }
    // A stage or growth value beyond the range falls back to the highest one allowed.
    store().setInt("WhichCharacter", 7);
    store().setInt("Can_GrowBaby", 7);
    loadGrowth();
    EXPECT_EQ(WhichCharacter, Stage::Girl);
    EXPECT_EQ(Can_GrowBaby, 2);
}

TEST_F(HelperTest, SlotsAndAnimationsAreFoundByNameInTheirOwnCase) {
    const auto doll = addDoll();
    const auto shownSlots = [this] { return find("*doll.json").slots; };
    // The match respects case, so "dirty" stays visible.
    HideSlotSubStr(*doll, "Dirt");
    EXPECT_THAT(shownSlots(), ElementsAre("dirty"));
    HideSlotSubStr(*doll, "");
    ShowSlot(*doll, "Dirt_Body");
    ShowSlot(*doll, "Face");
    EXPECT_THAT(shownSlots(), ElementsAre("Dirt_Body"));

    EXPECT_EQ(GetAnimationDuration(*doll, "Big_TAP"), 2.5);
    // An animation that is not found has the length 0, and the wrong case is enough for that.
    EXPECT_EQ(GetAnimationDuration(*doll, "big_tap"), 0);
    EXPECT_EQ(GetRandomTapAnimation(*doll), "Big_TAP");
}

TEST_F(HelperTest, ASpriteFollowsItsBoneWithAddedOffsetsAndCrossedAxes) {
    const auto doll = addDoll();
    const auto sprite = FxSkeletonSprite::create("MS_play.png", doll);
    step();
    EXPECT_THAT(sprite->position(), IsAt(0, 0));

    sprite->AttachBone("Face", -80, 60, 0, 0.2F, 10);
    doll->setAnimation(kTrack, "walk", /*loop=*/false);
    wait(0.5);
    // The offset is added to the bone's place. The bone has moved 30 by now, so x is -80 + 30 =
    // -50, and after another half second it is -80 + 60 = -20.
    EXPECT_THAT(sprite->position(), IsAt(-50, 70));
    EXPECT_THAT(scaleOf(*sprite), IsAt(0.7, 1));
    EXPECT_FLOAT_EQ(sprite->rotation(), -20);

    // Turns off the scaling alone: the sprite keeps its own scale of 3 but still follows the
    // bone's position.
    sprite->CanUpdateScaling(false);
    sprite->setScale(3);
    wait(0.5);
    EXPECT_THAT(sprite->position(), IsAt(-20, 70));
    EXPECT_THAT(scaleOf(*sprite), IsAt(3, 3));
}

TEST_F(HelperTest, AMissingBoneOrPictureIsReportedAndTheGameGoesOn) {
    allowMissing("absent.png");
    const LogCapture log;
    const auto doll = addDoll();
    // A missing picture gives no sprite at all. A missing bone gives a sprite that stays at the
    // origin, without even the offset of 5, and a warning in the log.
    allowMissing(doll->file() + ": Tail");
    EXPECT_EQ(FxSkeletonSprite::create("absent.png", doll), nullptr);
    const auto sprite = FxSkeletonSprite::create("MS_play.png", doll);
    sprite->AttachBone("Tail", 5, 5);
    step();
    EXPECT_THAT(sprite->position(), IsAt(0, 0));
    EXPECT_THAT(log.warnings, Contains("Argument must be non-NULL, Can not find Bone"));
}

}  // namespace
}  // namespace dandrelle
