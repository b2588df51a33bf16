/*
 * Poses a small doll from JSON texts and compares bones, slots and painted areas with values
 * worked out by hand. SetUp writes the files and places the doll; each test then drives animation
 * track 1 and steps the clock, sixty steps to a second. Bone positions are relative to the doll,
 * while boxes and shots include its place at (100, 50).
 */
#include "tests/engine/AssetTest.h"

namespace engine {
namespace {

// Each rect lies two pixels or more inside its colour's half of the page. The box is the size to
// draw at, whatever the size of the rect: 6 by 6 pixels of red fill 20 by 40.
constexpr std::string_view kAtlas = R"({"page": "doll.png", "regions": {
    "red": {"rect": [2, 2, 6, 6], "box": [-10, 0, 20, 40]},
    "green": {"rect": [12, 2, 6, 6], "box": [-5, -5, 10, 10]}}})";

// The body doubles heights, also for the hand: the green box of 10 by 10 shows as 10 by 20. Keys
// without the word "linear" or "step" are eased.
constexpr std::string_view kSkeleton = R"({
    "bones": [{"name": "root"}, {"name": "body", "parent": "root", "y": 10, "scaleY": 2},
              {"name": "hand", "parent": "body", "x": 30}],
    "slots": [{"name": "dress", "bone": "body", "picture": "red"}, {"name": "toy", "bone": "hand", "picture": null},
              {"name": "hat", "bone": "hand", "picture": "green", "alpha": 0}],
    "animations": {
        "walk": {"duration": 1, "bones": {"body": {"x": [[0, 0, "linear"], [1, 60]]}}},
        "rest": {"duration": 2},
        "turn": {"duration": 1, "bones": {"body": {"rotation": [[0, 90]], "scaleX": [[0, 2]], "scaleY": [[0, 2]]}}},
        "hop": {"duration": 2, "bones": {"body": {"y": [[0.5, 0], [1.5, 64, "step"], [2, 5]]}}},
        "play": {"duration": 1, "slots": {"toy": [[0.25, "green"], [0.75, null]], "dress": [[0.75, "green"]]}}}})";

class Skeletons : public AssetTest {
protected:
    void SetUp() override {
        writePicture("doll.png", 20, 10, [](int x, int) { return x < 10 ? kRed : kGreen; });
        writeFile("doll.atlas", kAtlas);
        writeFile("doll.json", kSkeleton);
        // Both texts break off in the middle, so neither is complete JSON.
        writeFile("cut.atlas", kAtlas.substr(0, 60));
        writeFile("cut.json", kSkeleton.substr(0, 200));
        writeFile("orphan.json", R"({"bones": [{"name": "arm", "parent": "nobody"}]})");
        start();
        doll_ = place<Skeleton>({100, 50}, "doll.json", "doll.atlas");
    }

    Vec2 body() const { return doll_->findBone("body")->worldPosition(); }

    Ptr<Skeleton> doll_;
};

TEST_F(Skeletons, DrawAndMeasureTheSlotsThatShow) {
    // The dress starts at y 50 + 10 and is 40 * 2 high. The hat has alpha 0 and does not count
    // until it is raised below.
    EXPECT_EQ(doll_->boundingBox(), (Rect{90, 60, 20, 80}));
    EXPECT_EQ(shoot().ink(), doll_->boundingBox());

    doll_->findSlot("hat")->alpha = 0.5f;
    doll_->setOpacity(128);
    doll_->setAnimation(1, "rest", true);
    step(5);
    EXPECT_EQ(doll_->boundingBox(), (Rect{90, 50, 45, 90}));
    // The doll's opacity and the slot's alpha multiply: red comes to 128, green to 128 * 0.5 = 64.
    const Shot shot = shoot();
    EXPECT_THAT(shot.at(100, 100), Looks(Color{128, 0, 0}));
    EXPECT_THAT(shot.at(130, 60), Looks(Color{0, 64, 0}));

    // A second doll from the same data starts with its own slots, untouched by the change to the
    // first.
    EXPECT_EQ(make<Skeleton>(doll_->data())->findSlot("hat")->alpha, 0);
    doll_->setSlotsToSetupPose();
    EXPECT_EQ(doll_->findSlot("hat")->alpha, 0);
}

TEST_F(Skeletons, KeysBuildOnTheSetUpPoseAndPassToChildBones) {
    doll_->setAnimation(1, "turn", false);
    // No step is needed before the pose applies. The scale keys multiply the set-up scale (1, 2)
    // to (2, 4), and the turn by 90 sends the hand's 30 * 2 straight up from y 10, to 70.
    EXPECT_THAT(doll_->findBone("hand")->worldPosition(), IsAt(0, 70));
    EXPECT_THAT(doll_->findBone("hand")->worldScale(), IsAt(2, 4));
}

TEST_F(Skeletons, KeysEaseStepAndHoldAndAHeldBoneStaysUpToDate) {
    const Bone* held = doll_->findBone("body");
    doll_->setAnimation(1, "hop", false);
    // One value for each quarter of a second. Easing from 0 to 64 gives 10, 32 and 54, where a
    // straight line would give 16, 32 and 48. The step key then holds 64 until 5 takes over at the
    // end, and 5 stays.
    for (const float lift : {0, 0, 10, 32, 54, 64, 64, 5, 5}) {
        step(15);
        EXPECT_NEAR(held->worldPosition().y, 10 + lift, 0.01);
    }
    EXPECT_EQ(doll_->currentAnimation(1), "hop");
}

TEST_F(Skeletons, SlotsSwapPicturesOnlyWhileTheAnimationSaysSo) {
    doll_->setAnimation(1, "play", false);
    // The steps add up to 10, 30 and 90: before the first key, while the toy shows, and past the
    // end, where the dress stays green and the toy is gone.
    const std::pair<int, Rect> greenAfter[] = {{10, {}}, {20, {125, 50, 10, 20}}, {60, {95, 50, 10, 20}}};
    for (const auto& [steps, green] : greenAfter) {
        step(steps);
        EXPECT_EQ(shoot().extentOf(kGreen), green);
    }
    doll_->setAnimation(1, "rest", true);
    EXPECT_EQ(shoot().extentOf(kRed), (Rect{90, 60, 20, 80}));
}

TEST_F(Skeletons, AQueuedAnimationWaitsForTheEndOfTheCurrentCycle) {
    doll_->addAnimation(1, "walk", true);
    // Two and a half cycles, so the third one ends 30 steps later.
    step(150);
    EXPECT_THAT(body(), IsAt(30, 10));
    doll_->addAnimation(1, "play", false);
    doll_->addAnimation(1, "unknown", false);
    doll_->addAnimation(1, "rest", false);
    // An unknown name neither interrupts the current animation nor blocks the queue.
    doll_->setAnimation(1, "unknown", true);
    const std::pair<int, const char*> currentAfter[] = {{29, "walk"}, {1, "play"}, {59, "play"}, {1, "rest"}};
    for (const auto& [steps, name] : currentAfter) {
        step(steps);
        EXPECT_EQ(doll_->currentAnimation(1), name);
    }

    doll_->addAnimation(1, "hop", false);
    EXPECT_TRUE(doll_->hasQueuedAnimation(1));
    // Setting an animation also clears the queue, so "hop" never gets its turn.
    doll_->setAnimation(1, "walk", false);
    step(200);
    EXPECT_EQ(doll_->currentAnimation(1), "walk");
    EXPECT_EQ(doll_->currentAnimation(0), "");
}

TEST_F(Skeletons, ChangesBlendWithoutAJumpAlsoInTheMiddleOfABlend) {
    doll_->setAnimation(1, "walk", false);
    step(70);
    doll_->setAnimation(1, "rest", true);
    EXPECT_THAT(body(), IsAt(60, 10));
    // A blend takes nine steps: after three of them a third of the 60 is gone. The next blend
    // starts from the 40 reached by then, not from either animation's own pose.
    step(3);
    EXPECT_THAT(body(), IsAt(40, 10));
    doll_->setAnimation(1, "play", true);
    EXPECT_THAT(body(), IsAt(40, 10));
    step(9);
    EXPECT_THAT(body(), IsAt(0, 10));
}

TEST_F(Skeletons, BadFilesAndUnknownBonesWarnOnceAndShowNothing) {
    // One name asked for as a bone and as a slot gives a single warning.
    EXPECT_EQ(doll_->findBone("tail"), nullptr);
    EXPECT_EQ(doll_->findSlot("tail"), nullptr);
    doll_->removeFromParent();
    const std::pair<const char*, const char*> cases[] = {
        {"absent.json", "doll.atlas"}, {"cut.json", "doll.atlas"}, {"orphan.json", "doll.atlas"},
        {"doll.json", "absent.atlas"}, {"doll.json", "cut.atlas"},
    };
    for (const auto& [skeletonFile, atlasFile] : cases) {
        auto broken = place<Skeleton>({100, 50}, skeletonFile, atlasFile);
        broken->setAnimation(1, "play", true);
        broken->findBone("body");
        step(20);
        EXPECT_TRUE(broken->boundingBox().empty());
    }
    EXPECT_TRUE(shoot().ink().empty());
    expectOneWarningEach({"tail", "absent.json", "cut.json", "orphan.json", "absent.atlas", "cut.atlas"});
}

}  // namespace
}  // namespace engine
