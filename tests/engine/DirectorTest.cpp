/*
 * Checks how the director swaps, stacks and discards scenes, and how frame times become steps.
 * Scenes write "enter", "exit" and "discard" with the step number to the diary, while weak
 * pointers to them show afterwards whether any was leaked. Requests such as replaceScene() are
 * carried out in the next step, so the code between a request and step() still sees the old scene.
 * Cut is a short transition with known moments, which lets the tests interrupt it or wait it out.
 */
#include "engine/platform/StepClock.h"
#include "tests/engine/SteppedScene.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

/// Swaps after five steps and finishes after ten.
struct Cut : Transition {
    // The scenes' own entries show the end falling ten steps after the step in which the
    // transition enters.
    explicit Cut(Ptr<Scene> scene) : Transition(10 * kStepSeconds, std::move(scene)) {}

    void onEnter() override {
        Transition::onEnter();
        // Hides the new scene at first, so a transition that is broken off could leave it
        // invisible; the tests check that it does not.
        incoming().setVisible(false);
        runAction(sequence(delay(duration() / 2), call([this] { swapScenes(); }), delay(duration() / 2),
                           call([this] { finish(); })));
    }
};

class DirectorTest : public SteppedScene {
protected:
    /// A scene that notes its life, and holds itself through an action as a careless screen would.
    Ptr<Scene> scene(const std::string& name) {
        struct Watched : Scene {
            void onEnter() override {
                Scene::onEnter();
                tell("enter");
            }
            void onExit() override {
                Scene::onExit();
                tell("exit");
            }
            void onDiscard() override {
                Scene::onDiscard();
                tell("discard");
            }
            std::function<void(const std::string&)> tell;
        };
        auto made = make<Watched>();
        made->tell = [this, name](const std::string& what) { note(what + " " + name); };
        // The action owns the scene that owns the action, so the scene can only be freed if being
        // discarded drops its actions. It also keeps isBusy() true for as long as the scene is in
        // use.
        made->runAction(forever(call([made] {})));
        // Held weakly, so that this list does not keep a scene alive itself.
        made_.push_back(made);
        return made;
    }

    // The caller must hold no Ptr to a scene from scene() here, and cannot use the director
    // afterwards.
    void expectAllGoneAfterShutDown() {
        engine_.reset();
        EXPECT_TRUE(std::ranges::all_of(made_, &std::weak_ptr<Scene>::expired));
    }

    std::vector<std::weak_ptr<Scene>> made_;
};

TEST_F(DirectorTest, ReplaceSwapsOnlyTheTopAndPopResumesWhatWaited) {
    director().replaceScene(scene("room"));
    // The request alone changes nothing before the next step.
    EXPECT_EQ(director().runningScene(), scene_.get());
    step();
    director().runningScene()->runAction(sequence(delay(0.1f), noting("room acts")));
    step();
    director().pushScene(scene("lesson"));
    step(100);
    director().replaceScene(scene("next"));
    step();
    director().popScene();
    step(10);
    EXPECT_THAT(takeDiary(),
                ElementsAre("enter room@1", "exit room@3", "enter lesson@3", "exit lesson@103", "discard lesson@103",
                            "enter next@103", "exit next@104", "discard next@104", "enter room@104", "room acts@108"));
    EXPECT_FALSE(director().hasEnded());
    director().popScene();
    // Popping the last scene ends the director at once, without a further step.
    EXPECT_TRUE(director().hasEnded());
    expectAllGoneAfterShutDown();
}

TEST_F(DirectorTest, BothScenesRunDuringATransitionAndOnlyTheOutgoingOneHasNoSay) {
    director().replaceScene(make<Cut>(scene("in")));
    scene_->runAction(sequence(delay(0.05f), noting("out acts"), call([this] {
                                   // Made by the outgoing scene during the transition, so both
                                   // requests are refused: "late" is discarded without having
                                   // entered, and the pop does not take "in" away.
                                   director().replaceScene(scene("late"));
                                   director().popScene();
                               })));
    // "in" was created first, so it is made_[0]. The list holds weak pointers, hence the lock().
    made_[0].lock()->runAction(sequence(delay(0.05f), noting("in acts")));
    step(10);
    EXPECT_TRUE(director().isInTransition());
    EXPECT_TRUE(scene_->isRunning());
    step();
    // The transition enters in step 1 and is over in step 11, one step after the check above.
    EXPECT_EQ(director().runningScene(), made_[0].lock().get());
    EXPECT_FALSE(scene_->isRunning());
    EXPECT_THAT(diary_, ElementsAre("enter in@1", "out acts@3", "discard late@3", "in acts@4"));
}

TEST_F(DirectorTest, TheLatestRequestWins) {
    director().replaceScene(make<Cut>(scene("first")));
    director().replaceScene(make<Cut>(scene("second")));
    step(3);
    director().replaceScene(make<Cut>(scene("third")));
    step(30);
    // "first" is displaced before any step and never enters. "second" is interrupted at step 4 but
    // stays on as the outgoing scene of "third", so it exits only when that transition ends at 14.
    EXPECT_THAT(takeDiary(), ElementsAre("discard first@1", "enter second@1", "enter third@4", "exit second@14",
                                         "discard second@14"));
    EXPECT_TRUE(director().runningScene()->isVisible());
    expectAllGoneAfterShutDown();
    // Shutting down must exit and discard the last scene too; which comes first is left open.
    EXPECT_THAT(diary_, UnorderedElementsAre("exit third@33", "discard third@33"));
}

TEST_F(DirectorTest, AnyMixOfRequestsLeavesOneVisibleSceneAndLeaksNone) {
    for (int round = 0; round < 3000; ++round) {
        const Ptr<Scene> next = round % 3 == 0 ? make<Cut>(scene("any")) : scene("any");
        if (randomNumber() % 2 == 0) {
            director().replaceScene(next);
        } else {
            director().pushScene(next);
        }
        // Leaves at least one scene, because popping the last would end the director. Zero or one
        // step between pops also lets several requests meet in one step.
        while (director().sceneCount() > 1 && randomNumber() % 2 == 0) {
            step(static_cast<int>(randomNumber() % 2));
            director().popScene();
        }
        // Gives 0, 4, 8 or 12 steps. Only 12 outlasts a Cut, so the checks below run in those
        // rounds alone, and the others pile up unfinished work.
        const auto steps = static_cast<int>(randomNumber() % 4 * 4);
        step(steps);
        if (steps < 12) continue;
        ASSERT_FALSE(director().isInTransition());
        ASSERT_TRUE(director().runningScene()->isRunning() && director().runningScene()->isVisible());
        ASSERT_TRUE(director().runningScene()->isBusy()) << "it has been discarded while in use";
    }
    expectAllGoneAfterShutDown();
}

TEST(StepClockTest, GivesSixtyStepsASecondAtAnyFrameRateAndCatchesUpOnlyALittle) {
    for (const int rate : {24, 30, 50, 59, 60, 61, 75, 144, 1000}) {
        StepClock clock;
        int steps = 0;
        // A hundred seconds of frames must give 6000 steps. At 24 frames a second each frame is
        // worth 2.5 steps, so the fraction has to be carried over.
        for (int frame = 0; frame < 100 * rate; ++frame) {
            steps += clock.stepsAfter(1.0 / rate);
        }
        EXPECT_NEAR(steps, 6000, 1) << rate << " frames a second";
    }

    StepClock clock;
    // Ten seconds would be 600 steps. The excess must be dropped and not owed, or the frames below
    // would give more than one step each.
    EXPECT_EQ(clock.stepsAfter(10), StepClock::kMaxStepsPerFrame);
    for (int frame = 0; frame < 100; ++frame) {
        EXPECT_EQ(clock.stepsAfter((frame % 2 == 0 ? 0.9 : 1.1) / 60), 1) << "jitter must not show";
    }
}

}  // namespace
}  // namespace engine
