/*
 * Runs the game's visual effects on a small stage and samples them at set times, since their
 * timing is what the tests guard. Scales, the burst, the pointing hand and the steps of an action
 * sequence are read after short waits. Several tests start an effect while another is still
 * pending or cut one short, to show that no leftover state reaches the next.
 */
#include "core/Drawing.h"
#include "core/FxEffects.h"
#include "core/HintAnimation.h"
#include "core/ParticleSetup.h"
#include "core/TimedActions.h"
#include "tests/core/StageTest.h"

namespace dandrelle {
namespace {

using namespace testing;

class EffectTest : public StageTest {
protected:
    Ptr<Sprite> sprite_ = createSprite(*stage, "MS_play.png", kScreenCentre);
};

TEST_F(EffectTest, TheJellyShakesThroughFiveScalesAndEndsSquareOrRound) {
    // This size gives a design scale of 1 by 1.5. The square shake ends on exactly that, and the
    // round one on the mean of both, 1.25.
    director().view()->designSize = {768, 1536};
    const auto round = createSprite(*stage, "MS_play.png", {});
    // The starting scale is set off the design scale on purpose and must not show in any of the
    // five stages.
    sprite_->setScale(0.5F);
    FxEffects::ShakingJelly_Square(*sprite_, 0.1F, 7);
    FxEffects::ShakingJelly_Circle(*round, 0.1F, 7);
    for (const Vec2 scale : {Vec2{1.5, 1.5}, {1, 1.8}, {1.2, 1.5}, {1, 1.8}, {1, 1.5}}) {
        wait(0.1);
        EXPECT_THAT(scaleOf(*sprite_), IsAt(scale.x, scale.y));
    }
    EXPECT_THAT(scaleOf(*round), IsAt(1.25, 1.25));
}

TEST_F(EffectTest, ATapEndsAtTheDesignScaleWhateverTheScaleBefore) {
    sprite_->setScale(0.6F);
    TapEffect(*sprite_);
    // The sprite must first swell past 1.08 and then settle at 1, not at the 0.6 it had before.
    waitUntil([this] { return sprite_->scaleX() > 1.08; }, 0.2);
    wait(0.4);
    EXPECT_THAT(scaleOf(*sprite_), IsAt(1, 1));
}

TEST_F(EffectTest, TwoRequestsGiveOneBurstAtTheFirstTimeAndTheLastPlace) {
    const auto particles = stage->addChild(ParticleSetup::create());
    particles->ResetParticle(false, {100, 100}, 0.5F);
    // The second request comes while the first is waiting. It moves the burst to its own place,
    // but its delay of 0 does not bring it forward, and the single sound proves that there is one
    // burst.
    particles->ResetParticle(false, {300, 400}, 0);
    EXPECT_NEAR(waitForShown(kBurstParticles), 0.5, 0.04);
    EXPECT_THAT(centreOf(kBurstParticles), IsAt(300, 400));
    wait(1);
    EXPECT_THAT(takeSounds(), ElementsAre("PARTICLE 1.mp3"));
}

TEST_F(EffectTest, TheSlidingHandPointsTheWayAndThenLeaves) {
    const auto hints = stage->addChild(HintAnimation::create());
    hints->OneWayHintAnimation(0.1F, {672, 556}, {400, 348}, 2, 1);
    EXPECT_FALSE(shows(kHintHand));
    wait(0.6);
    // Half a second after the 0.1 delay the hand is halfway. The middle of the path is (536, 452),
    // and the hand's centre lies 50 to the right of it. The same point is met again on the second
    // pass.
    EXPECT_THAT(centreOf(kHintHand), IsAt(586, 452));
    wait(0.6);
    EXPECT_FALSE(shows(kHintHand));
    wait(0.6);
    EXPECT_THAT(centreOf(kHintHand), IsAt(586, 452));
    wait(0.8);
    EXPECT_FALSE(shows(kHintHand));
}

TEST_F(EffectTest, AHintThatWasCutShortDoesNotSpoilTheNext) {
    const auto hints = stage->addChild(HintAnimation::create());
    hints->OneWayHintAnimation(0, {100, 100}, {200, 200}, 2, 1);
    // The tap hint replaces a slide that is still under way. After hiding, the next hint must keep
    // its own delay and stand still at 300, without being pulled along by the old slide.
    hints->ShowTapHintHand({300, 300}, 0, 0);
    wait(1.1);
    hints->HideHint();
    hints->ShowTapHintHand({300, 300}, 0, 0.5F);
    EXPECT_NEAR(waitForShown(kHintHand), 0.5, 0.04);
    EXPECT_NEAR(find(kHintHand).box.x, 300, 0.01);
    hints->HideHint();
    hints->OneWayHintAnimation(0.2F, {100, 100}, {200, 200}, 1, 1);
    EXPECT_NEAR(waitForShown(kHintHand), 0.2, 0.04);
}

TEST_F(EffectTest, TimedStepsTakeEffectInTheVeryStepThatReachesThem) {
    const auto doll = addDoll();
    sprite_->runAction(sequence(scaleTo(0.3F, 2), FxImageChange::create("MS_prev.png"), FxZorderLocal::create(4),
                                FxTagChange::create(9), FxSetAnimation::create(doll, "walk", false),
                                FxAddAnimation::create(doll, "Big_TAP", false)));
    // Stops as soon as either the first or the second action shows its effect. The instant actions
    // must run in the step in which the scaling ends, so all the checks below hold with no further
    // wait.
    waitUntil([this] { return sprite_->picture() == "MS_prev.png" || sprite_->scaleX() == 2; });
    EXPECT_EQ(sprite_->scaleX(), 2);
    EXPECT_EQ(sprite_->picture(), "MS_prev.png");
    EXPECT_EQ(sprite_->zOrder(), 4);
    EXPECT_EQ(sprite_->tag(), 9);
    EXPECT_EQ(doll->currentAnimation(kTrack), "walk");
    wait(1.1);
    // The added animation is queued behind "walk" and starts once that has played out.
    EXPECT_EQ(doll->currentAnimation(kTrack), "Big_TAP");
}

TEST_F(EffectTest, AnAnimationStepOutlivesItsSkeletonSafely) {
    auto doll = addDoll();
    sprite_->runAction(sequence(delay(0.5F), FxSetAnimation::create(doll, "walk", false), FxTagChange::create(9)));
    const std::weak_ptr<Skeleton> watched = doll;
    // Gives up the test's own pointer after the removal. The skeleton can then die only if the
    // waiting action does not keep it alive, and that action must later pass over the missing
    // skeleton and let the tag change follow.
    std::exchange(doll, nullptr)->removeFromParent();
    wait(0.1);
    EXPECT_TRUE(watched.expired());
    wait(0.5);
    EXPECT_EQ(sprite_->tag(), 9);
}

}  // namespace
}  // namespace dandrelle
