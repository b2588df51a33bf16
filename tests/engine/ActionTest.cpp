/*
 * Drives timed actions on one node step by step and checks both the values they leave on it and
 * the step at which each thing happens. Callbacks and watched actions write to a shared diary
 * whose entries read "text@step", so the expected lists pin down order and timing together.
 * Actions handed to runAction wait for the next step(), and sixty steps make a second. Step
 * numbers run on through a whole test, so later entries depend on every earlier step() in it.
 */
#include "tests/engine/SteppedScene.h"

namespace engine {
namespace {

using testing::ElementsAre;

class ActionTest : public SteppedScene {
protected:
    /// A timed action that notes its start and its stop.
    ActionPtr watched(const std::string& name, float seconds) {
        struct Watched : Action {
            // Keeps a reference to the fixture, so an action must not outlive the test that made
            // it.
            Watched(ActionTest& owner, std::string text, float length)
                : Action(length), test(owner), name(std::move(text)) {}
            void startWithTarget(Node& target) override {
                Action::startWithTarget(target);
                test.note("start " + name);
            }
            void stop() override {
                Action::stop();
                test.note("stop " + name);
            }
            ActionTest& test;
            std::string name;
        };
        return std::make_unique<Watched>(*this, name, seconds);
    }

    // Counts by the difference in steps_, so it can be called repeatedly in one test. The cap of
    // 100000 makes an action that never ends fail the comparison instead of hanging the run.
    int stepsUntilIdle() {
        const int before = steps_;
        while (node_->isBusy() && steps_ - before < 100000) {
            step();
        }
        return steps_ - before;
    }

    Ptr<Node> node_ = addNode();
};

TEST_F(ActionTest, TimeIsRoundedToStepsWithoutDrift) {
    // At 60 steps a second, 0.16 s is 9.6 steps and gives 10, while 0.34 s is 20.4 and gives 20.
    // No length at all still takes one step. The ten-minute delay would expose a rounding error
    // that builds up.
    for (const auto& [seconds, steps] : {std::pair{0.0f, 1}, {0.1f, 6}, {0.16f, 10}, {0.34f, 20}, {600.1f, 36006}}) {
        node_->runAction(delay(seconds));
        EXPECT_EQ(stepsUntilIdle(), steps) << seconds;
    }
    // Each of these alone would round to one step; the sequence hands on what is left over.
    node_->runAction(repeat(500, delay(0.02f), delay(0.01f)));
    // 500 rounds of 0.03 s are 15 s, or 900 steps; rounding each delay by itself would give 1000.
    EXPECT_EQ(stepsUntilIdle(), 900);
}

TEST_F(ActionTest, AnActionBeginsInTheNextPassFromTheValuesItFindsThen) {
    node_->runAction(hide());
    node_->runAction(scaleTo(1, 5));
    EXPECT_TRUE(node_->isBusy());
    EXPECT_TRUE(node_->isVisible());
    // Set after scaleTo was requested but before it begins. Halfway from 3 to 5 is 4, so the start
    // value must be read in the first pass and not in runAction.
    node_->setScale(3);
    step(30);
    EXPECT_FALSE(node_->isVisible());
    EXPECT_FLOAT_EQ(node_->scaleX(), 4);
}

TEST_F(ActionTest, OnlyWhatANodeAddsToItselfIsSteppedInTheSamePass) {
    const auto other = addNode();
    node_->runAction(call([&] {
        node_->runAction(sequence(noting("own"), delay(0.5f), noting("own later")));
        other->runAction(noting("other"));
    }));
    // Keeps the other node busy already, so its late start is not merely that of an idle node.
    other->runAction(delay(1));
    step(60);
    // The action a node gives itself runs in step 1, and its half second ends 30 steps later, at
    // 31. The one given to another node waits for step 2.
    EXPECT_THAT(diary_, ElementsAre("own@1", "other@2", "own later@31"));
}

TEST_F(ActionTest, MovesCombineAndTheLaterScaleWins) {
    node_->runAction(moveTo(1, {100, 0}));
    node_->runAction(jumpBy(1, {0, 10}, 50, 1));
    node_->runAction(scaleTo(1, 2));
    node_->runAction(scaleTo(1, 0));
    step(30);
    // Halfway, the move gives x 50 and the jump gives y 5 plus its full height of 50.
    EXPECT_THAT(node_->position(), IsAt(50, 55));
    // Shifting the node in mid-flight must survive: moves add their changes to the position
    // instead of setting it, so x ends at 1100.
    node_->setPosition(node_->position() + Vec2{1000, 0});
    step(30);
    EXPECT_THAT(node_->position(), IsAt(1100, 10));
    EXPECT_EQ(node_->scaleX(), 0);
}

TEST_F(ActionTest, TurnsFadesAndBlinksEndExactlyAndNoSooner) {
    node_->setRotation(350);
    node_->setOpacity(254);
    node_->runAction(spawn(rotateTo(1, 10), fadeTo(1, 255), tintTo(1, {10, 20, 30}), blink(1, 3)));
    step(5);
    EXPECT_FALSE(node_->isVisible());
    step(25);
    EXPECT_NEAR(std::remainder(node_->rotation(), 360), 0, 0.01) << "the shorter way round";
    step(29);
    // Step 59 of 60 has reached about 254.98, which must not be rounded up to 255 early.
    EXPECT_EQ(node_->opacity(), 254);
    step();
    // The turn passes through 360, yet must end on the 10 that was asked for and not on 370.
    EXPECT_EQ(node_->rotation(), 10);
    EXPECT_EQ(node_->opacity(), 255);
    EXPECT_EQ(node_->tint(), (Color{10, 20, 30}));
    EXPECT_TRUE(node_->isVisible());
}

TEST_F(ActionTest, NoStepIsSkippedAndEndlessWorkOfNoLengthRunsOnceAStep) {
    node_->runAction(sequence(watched("a", 0.001f), noting("b"), forever(noting("c"))));
    step(3);
    EXPECT_THAT(diary_, ElementsAre("start a@1", "stop a@1", "b@1", "c@1", "c@2", "c@3"));

    // Each call queues the next on its own node, where additions run in the same pass, so an
    // unlimited pass would never return.
    std::function<void()> again = [&] { node_->runAction(call(again)); };
    again();
    step();  // Must come back.
    // The action still queued refers to the local `again`, so it has to go before that does.
    node_->stopAllActions();
}

TEST_F(ActionTest, EasingsOvershootAlsoAroundASequenceAndEndOnTheirTarget) {
    struct Case {
        ActionPtr (*ease)(ActionPtr);
        float lowest;
        float highest;
    };
    for (const Case& curve : {Case{easeBackOut, 0, 110}, Case{easeBackIn, -10, 100}, Case{easeBounceOut, 0, 100},
                              Case{easeSineOut, 0, 100}}) {
        node_->setPosition({0, 0});
        // Two moves of a second each make 120 steps. The curve bends the time of the whole
        // sequence, so an overshoot must carry the first move below 0 or the last one beyond 100.
        node_->runAction(curve.ease(sequence(moveTo(1, {50, 0}), noting("half"), spawn(moveTo(1, {100, 0})))));
        std::vector<float> path;
        while (node_->isBusy()) {
            step();
            path.push_back(node_->position().x);
        }
        EXPECT_EQ(path.size(), 120u);
        // The looser bound allows for the path being recorded after the first step, when a fast
        // curve has already left 0.
        EXPECT_NEAR(std::ranges::min(path), curve.lowest, 4);
        EXPECT_NEAR(std::ranges::max(path), curve.highest, 0.1);
        EXPECT_EQ(path.back(), 100);
        EXPECT_EQ(takeDiary().size(), 1u);
    }
}

TEST_F(ActionTest, StoppingOrRemovingStopsTheRunningStepsOnce) {
    node_->runAction(sequence(spawn(watched("short", 0.1f), easeSineOut(watched("long", 1))), watched("never", 1)));
    step(10);
    node_->stopAllActions();
    // "short" ends by itself after 6 steps and must not be stopped again at 10. The last action
    // had not started, so it gets no stop either.
    EXPECT_THAT(takeDiary(), ElementsAre("start short@1", "start long@1", "stop short@6", "stop long@10"));

    node_->runAction(forever(spawn(watched("part", 1), sequence(delay(0.1f), removeSelf(), noting("never")))));
    node_->runAction(sequence(delay(0.1f), noting("never")));
    step(100);
    // The removal falls due at step 16, 6 steps after the start at 11. It stops "part" early and
    // also silences the node's second action, which is due in that same step.
    EXPECT_THAT(diary_, ElementsAre("start part@11", "stop part@16"));
}

TEST_F(ActionTest, ACallbackMayReplaceTheActionItIsPartOf) {
    const auto replace = [this] {
        // This stops the very action whose callback is running, so the callback must stay alive
        // until it returns.
        node_->stopAllActions();
        node_->runAction(noting("new"));
    };
    node_->runAction(easeBackOut(sequence(call(replace), noting("never"), delay(1))));
    EXPECT_EQ(stepsUntilIdle(), 1);
    EXPECT_THAT(diary_, ElementsAre("new@1"));
}

}  // namespace
}  // namespace engine
