/*
 * Checks the geometry of nodes, their drawing order, and the life of their updates, timers and
 * actions. Clockwork stands in for a real node: its timer methods and its update call whatever
 * function the test has put in. Work advances only while the node is in the scene and not paused,
 * and the diary records the step of each call. Within a step, actions come first, then updates,
 * then timers, which several of the tests rely on.
 */
#include "tests/engine/SteppedScene.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using NodeTest = SteppedScene;

/// Does what it is told on each of its timers and updates.
struct Clockwork : Node {
    // The timers are named by pointers to these methods, so the methods stay fixed while the
    // functions behind them vary.
    void tick() { onTick(); }
    void tock() { onTock(); }
    void update(float /*seconds*/) override { onUpdate(); }
    void onDiscard() override {
        Node::onDiscard();
        ++discards;
    }

    // Must be filled before its timer or update is scheduled, since calling an empty std::function
    // throws.
    std::function<void()> onTick;
    std::function<void()> onTock;
    std::function<void()> onUpdate;
    int discards = 0;
};

TEST_F(NodeTest, ChildrenCountFromTheCornerOfTheirParentWhichTurnsClockwiseAboutItsAnchor) {
    const auto parent = addNode();
    parent->setSize({100, 40});
    parent->setAnchor({0.5f, 0.5f});
    parent->setPosition({300, 200});
    const auto child = parent->addChild(make<Node>());
    child->setPosition({100, 20});
    // The parent's corner lies at (250, 180), half its size from the anchor at (300, 200), and the
    // child stands (100, 20) from there.
    EXPECT_THAT(child->toWorld({0, 0}), IsAt(350, 200));

    parent->setScale(2, 1);
    parent->setRotation(90);
    // The child is 50 to the right of the anchor. Doubled that is 100, and a clockwise quarter
    // turn points it down, to (300, 100).
    EXPECT_THAT(child->toWorld({0, 0}), IsAt(300, 100));
    EXPECT_THAT(child->toLocal({300, 100}), IsAt(0, 0));
    EXPECT_NEAR(parent->boundingBox().width, 40, 0.01);
    EXPECT_NEAR(parent->boundingBox().height, 200, 0.01);
}

TEST_F(NodeTest, ALayerScalesAboutItsAnchorWithoutBeingPlacedByIt) {
    const auto layer = scene_->addChild(make<Layer>());
    EXPECT_EQ(layer->boundingBox(), (Rect{0, 0, 800, 600}));
    layer->setScaleY(0.5f);
    // Half of 600 is 300, centred on the anchor, so 150 is left free below. The anchor did not
    // move the box at full size.
    EXPECT_EQ(layer->boundingBox(), (Rect{0, 150, 800, 300}));
}

TEST_F(NodeTest, NothingIsHitInAnEmptyBoxOrThroughAScaleOfZero) {
    const auto parent = addNode();
    const auto child = parent->addChild(make<Node>());
    EXPECT_FALSE(child->isHit({0, 0}));
    child->setSize({10, 10});
    EXPECT_TRUE(child->isHit({0, 0}));
    parent->setScale(0);
    // With a scale of zero there is no way back from world to local coordinates, so this must be
    // answered with a plain no.
    EXPECT_FALSE(child->isHit({0, 0}));
}

TEST_F(NodeTest, DrawingGoesByGlobalOrderThenZOrderThenArrival) {
    const auto tagsInOrder = [this] {
        std::vector<int> tags;
        for (const PlacedNode& placed : scene_->drawingOrder({}, Hidden::Skip)) {
            tags.push_back(placed.node->tag());
        }
        return tags;
    };
    scene_->setTag(0);
    const auto first = scene_->addChild(make<Node>(), 1, 1);
    const auto second = scene_->addChild(make<Node>(), 1, 2);
    const auto behind = scene_->addChild(make<Node>(), -1, 3);
    EXPECT_THAT(tagsInOrder(), ElementsAre(3, 0, 1, 2));
    // The value is the same as before, but setting it counts as arriving anew and puts the node
    // behind its equals.
    first->setZOrder(1);
    EXPECT_THAT(tagsInOrder(), ElementsAre(3, 0, 2, 1));
    behind->setGlobalZOrder(1);
    second->setVisible(false);
    // The global order outweighs the z order of -1 and moves that node to the end; the hidden one
    // is left out.
    EXPECT_THAT(tagsInOrder(), ElementsAre(0, 1, 3));
}

TEST_F(NodeTest, AStepRunsActionsThenUpdatesInTheOrderScheduledThenTimers) {
    const auto low = scene_->addChild(make<Clockwork>());
    const auto high = scene_->addChild(make<Clockwork>());
    low->onTick = [this] { note("timer"); };
    low->onUpdate = [this] { note("low"); };
    high->onUpdate = [this] { note("high"); };
    // Due at once and requested before everything else, yet it runs last in the step.
    low->scheduleOnce(&Clockwork::tick, 0);
    high->scheduleUpdate();
    low->scheduleUpdate();
    high->runAction(noting("action"));
    step();
    // "high" was added to the scene after "low" but scheduled its update first, and that decides.
    EXPECT_THAT(diary_, ElementsAre("action@1", "high@1", "low@1", "timer@1"));
}

TEST_F(NodeTest, APendingTimerKeepsItsTimeAndMayScheduleItselfAnew) {
    const auto node = scene_->addChild(make<Clockwork>());
    node->onTick = [&] {
        note("tick");
        if (steps_ < 30) node->scheduleOnce(&Clockwork::tick, 0.1f);
    };
    node->onTock = [&] {
        note("tock");
        if (steps_ > 30) node->unschedule(&Clockwork::tock);
    };
    node->scheduleOnce(&Clockwork::tick, 0.45f);
    node->schedule(&Clockwork::tock, 0.3f);
    step(10);
    // The timer is still pending, so this changes nothing: it fires at step 27 (0.45 s) and not 5
    // s from now.
    node->scheduleOnce(&Clockwork::tick, 5);
    step(400);
    // The tick at 27 is before step 30 and asks for another 6 steps later, at 33, which does not
    // repeat. The tock comes every 18 steps and cancels itself from within at 36.
    EXPECT_THAT(diary_, ElementsAre("tock@18", "tick@27", "tick@33", "tock@36"));
}

TEST_F(NodeTest, WorkRestsWhileTheNodeIsPausedOrOutsideTheScene) {
    const auto node = make<Clockwork>();
    node->onTick = [this] { note("timer"); };
    node->scheduleOnce(&Clockwork::tick, 0.5f);
    node->runAction(sequence(delay(0.5f), noting("action")));
    node->addChild(make<Node>())->runAction(sequence(delay(0.5f), noting("child")));
    step(100);
    scene_->addChild(node);
    step(10);
    node->pause();
    step(100);
    node->resume();
    step(100);
    // Nothing counts in the first 100 steps, outside the scene. The node then does 10 of its 30
    // steps, rests for 100 and finishes at 230. Its child is not paused with it and is done at
    // 130.
    EXPECT_THAT(diary_, ElementsAre("child@130", "action@230", "timer@230"));
}

TEST_F(NodeTest, RemovalFromInsideACallbackEndsAllWorkAndBreaksCycles) {
    auto node = scene_->addChild(make<Clockwork>());
    auto child = node->addChild(make<Clockwork>());
    const std::weak_ptr<Node> watched = node;
    // Holds a plain pointer because onUpdate is a member of the node and is not cleared on
    // discard; a Ptr here would keep the node alive for good.
    node->onUpdate = [self = node.get(), &watched] {
        self->removeFromParent();
        EXPECT_FALSE(watched.expired()) << "it must live until the end of the step";
    };
    node->scheduleUpdate();
    // This action and the listener below each hold the node that holds them. Removal has to break
    // both cycles, even though the test itself keeps the listener.
    node->runAction(forever(delay(1), call([node] {})));
    const auto listener = dispatcher().listen(*node, {.began = [node](const Touch&) { return true; }});
    child->onTick = [this] { note("timer"); };
    child->scheduleOnce(&Clockwork::tick, 0);
    // Gives up the test's own hold, so that expiry depends on the removal alone.
    node.reset();

    step();
    EXPECT_TRUE(watched.expired());
    // The child's timer was due in this step, but timers come after updates, and the removal had
    // ended it by then.
    EXPECT_THAT(diary_, IsEmpty());

    // Whoever still holds a part of it can go on using that.
    EXPECT_EQ(child->parent(), nullptr);
    // Without a parent this does nothing, and the child is not discarded a second time.
    child->removeFromParent();
    EXPECT_EQ(child->discards, 1);
    scene_->addChild(child)->scheduleOnce(&Clockwork::tick, 0);
    step();
    EXPECT_THAT(diary_, ElementsAre("timer@2"));
}

}  // namespace
}  // namespace engine
