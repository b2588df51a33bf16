/*
 * Runs the standing baby: a scheduled step keeps her idling and lets her voice follow, while a tap
 * breaks in with a random answer. She must be fully opaque to take a touch, and answering latches
 * her against the next one.
 */
#include "front_end/StandingBaby.h"

#include "core/Drawing.h"
#include "core/Random.h"

namespace dandrelle {

namespace {

const AnimationNames kMoods{"Idle", "Laugh", "Idle_Step_2", "Idle_Step_2_EB", "Idle"};
const AnimationNames kAnswers{"Tap", "Laugh"};

}  // namespace

Ptr<StandingBaby> StandingBaby::addTo(Node& parent, Vec2 position, int zOrder, float shadowScale) {
    auto baby = parent.addChild(make<StandingBaby>(), zOrder);
    baby->setPosition(position);
    baby->setAnimation(kTrack, "Idle", /*loop=*/true);
    addDropShadow(*baby, {-25, 40}, shadowScale);
    baby->schedule(&StandingBaby::randomAnimation);
    return baby;
}

bool StandingBaby::takes(const Touch& touch) const {
    return opacity() == kOpaque && isHit(touch.location);
}

void StandingBaby::answerTap() {
    // Kept in a variable because the animation played and the one timed must be the same; a second
    // draw could differ.
    const std::string_view answer = randomOf(kAnswers);
    setAnimation(kTrack, answer, /*loop=*/false);
    latchFor(*this, GetAnimationDuration(*this, answer));
}

void StandingBaby::randomAnimation() {
    keepIdling(*this, kMoods);
    voice_.follow(*this, "Stand baby_%s.mp3");
}

}  // namespace dandrelle
