/*
 * Shows the player what to do with four sprites that are made once in `init` and then reused.
 * Between hints a sprite is parked far off the screen. A new hint stops the sprite's running
 * actions, moves it into place and starts a new action, usually after a wait. The sliding hand
 * serves the one-way, two-way and blinking hints, so each of these ends the others. `init` must
 * run first, since the sprite pointers are null until then.
 */
#include "core/HintAnimation.h"

#include <array>

#include "core/Drawing.h"

namespace dandrelle {

namespace {

constexpr Vec2 kAside{10000, 10000};
constexpr Vec2 kFarAside{10000, 100000};
constexpr int kMarkerZ = 100000;

Ptr<Sprite> addParked(Node& layer, const char* picture) {
    auto sprite = createSprite(layer, picture, kAside);
    sprite->setScale(meanDesignScale());
    return sprite;
}

/// Ends the sprite's last hint and puts it in place for the next.
void restart(Sprite& sprite, Vec2 position, float rotation = 0) {
    sprite.stopAllActions();
    sprite.setPosition(position);
    sprite.setRotation(rotation);
}

void park(Sprite& sprite, Vec2 place) {
    sprite.stopAllActions();
    sprite.setPosition(place);
}

}  // namespace

bool HintAnimation::init() {
    // The sprites are hidden by different means, and each hint has to undo the right one: the
    // sliding hand and the round marker are transparent and need a fade-in, while the tapping hand
    // is invisible and needs `show`.
    slidingHand_ = addParked(*this, kHintHand);
    slidingHand_->setOpacity(0);
    roundMarker_ = addParked(*this, "Common_Indication_Round.png");
    roundMarker_->setOpacity(0);
    tappingHand_ = addParked(*this, kHintHand);
    // Scaling works about the anchor, so this corner stays on the target while the hand shrinks
    // and grows.
    tappingHand_->setAnchor({0, 1});
    tappingHand_->setVisible(false);
    arrow_ = createSprite(*this, "Common_ArrowIndication.png", kAside, 20);
    return true;
}

void HintAnimation::OneWayHintAnimation(float wait, Vec2 from, Vec2 to, int repeats, int seconds) {
    // The fingertip is at the picture's left edge.
    const Vec2 toFingertip{50 * POSX(), 0};
    restart(*slidingHand_, from + toFingertip);
    // A slide that was cut short between two strokes has left the hand hidden.
    slidingHand_->setVisible(true);
    // Each round slides, hides, jumps back and pauses for 0.2 seconds, so the jump is not seen.
    // With 3 repeats of 2 seconds the rounds take 6.6 seconds after the wait, and the hand is then
    // parked.
    slidingHand_->runAction(sequence(delay(wait), fadeIn(0),
                                     repeat(repeats, moveTo(static_cast<float>(seconds), to + toFingertip), hide(),
                                            place(from + toFingertip), delay(0.2F), show()),
                                     place(kAside)));
}

void HintAnimation::ShowTapHintHand(Vec2 position, float rotation, float wait) {
    const float rest = meanDesignScale();
    restart(*tappingHand_, position, rotation);
    tappingHand_->setVisible(false);
    // One tap takes 0.3 + 0.1 + 0.3 + 0.3 = 1 second, and taps go on until the actions are
    // stopped.
    tappingHand_->runAction(sequence(
        delay(wait), show(), forever(scaleTo(0.3F, 0.8F * rest), delay(0.1F), scaleTo(0.3F, rest), delay(0.3F))));
}

void HintAnimation::HideHint() {
    park(*slidingHand_, kFarAside);
    // Leaves the hand transparent, so that the next hint can wait in place unseen until its
    // fade-in.
    slidingHand_->setOpacity(0);
    HideRoundHint();
    HideArrowHint();
    // `ShowTapHintArrow` moves the anchor and `ShowArrowHint` does not set it, so the centre is
    // restored here.
    arrow_->setAnchor({0.5F, 0.5F});
    park(*tappingHand_, kAside);
}

// Not used by any screen

void HintAnimation::TwoWayHintAnimation(float wait, Vec2 from, Vec2 to, int repeats, int seconds) {
    const auto each = static_cast<float>(seconds);
    restart(*slidingHand_, from);
    slidingHand_->setVisible(true);
    // `seconds` is the time of one stroke: 2 repeats of 3 seconds last 12. The hand ends at `from`
    // and stays there.
    slidingHand_->runAction(sequence(delay(wait), fadeIn(0), repeat(repeats, moveTo(each, to), moveTo(each, from))));
}

void HintAnimation::ShowArrowHint(Vec2 position, float rotation, float wait, Direction direction) {
    constexpr std::array<Vec2, 8> kDirections{{{0, -1}, {0, 1}, {1, 0}, {-1, 0}, {-1, -1}, {1, 1}, {1, -1}, {-1, 1}}};
    // The enum value is the index, so the table must keep the order of `Direction`. `Left` is 3
    // and gives {-15, 0}; diagonals move by 15 on both axes.
    const Vec2 bob = kDirections.at(number(direction)) * 15.0F;
    // Keeps the arrow where it is during the wait, so a parked arrow appears only when `place`
    // moves it.
    restart(*arrow_, arrow_->position(), rotation);
    arrow_->runAction(sequence(delay(wait), place(position), forever(moveBy(0.5F, bob), moveBy(0.5F, -bob))));
}

void HintAnimation::HideArrowHint() {
    park(*arrow_, kAside);
}

void HintAnimation::ShowTapHintArrow(Vec2 position, float rotation, float wait) {
    const float rest = meanDesignScale();
    restart(*arrow_, position, rotation);
    arrow_->setAnchor({0.5F, 1});
    arrow_->runAction(sequence(delay(wait), show(), forever(swell(0.3F, 0.8F * rest, rest))));
}

void HintAnimation::BlinkHint(Vec2 position, int times) {
    restart(*slidingHand_, position);
    slidingHand_->setVisible(true);
    // One blink takes 1.5 seconds, and the last one ends with the hand faded out.
    slidingHand_->runAction(repeat(times, fadeIn(0.5F), delay(0.5F), fadeOut(0.3F), delay(0.2F)));
}

void HintAnimation::BlinkHint(Vec2 position, float wait, int times) {
    restart(*slidingHand_, position);
    // A scale of zero hides the hand during the wait; the scaling of zero length then brings it
    // back at once.
    slidingHand_->setScale(0);
    slidingHand_->setVisible(true);
    slidingHand_->runAction(sequence(delay(wait), scaleTo(0, POSX(), POSY()),
                                     repeat(times, fadeIn(0.3F), delay(0.5F), fadeOut(0.2F), delay(0.2F))));
}

void HintAnimation::RoundHint(Vec2 position, float wait) {
    roundMarker_->setScale(meanDesignScale());
    roundMarker_->setZOrder(kMarkerZ);
    pulseRoundMarker(position, wait, 0.3F, 0.8F);
}

void HintAnimation::RoundHint_small(Vec2 position, float wait) {
    roundMarker_->setScale(meanDesignScale() / 2);
    roundMarker_->setGlobalZOrder(kMarkerZ);
    pulseRoundMarker(position, wait, 0.1F, 0.4F);
}

void HintAnimation::pulseRoundMarker(Vec2 position, float wait, float small, float large) {
    const float mean = meanDesignScale();
    restart(*roundMarker_, position);
    roundMarker_->setVisible(true);
    // Two actions run side by side. This one waits and then fades the marker in, while the other
    // pulses from the start with a period of 1.02 seconds. With a mean factor of 1, `RoundHint`
    // swings between 0.3 and 0.8.
    roundMarker_->runAction(sequence(delay(wait), fadeIn(0.01F), scaleTo(0, large * mean)));
    roundMarker_->runAction(
        forever(scaleTo(0.5F, small * mean), delay(0.01F), scaleTo(0.5F, large * mean), delay(0.01F)));
}

void HintAnimation::HideRoundHint() {
    park(*roundMarker_, kFarAside);
    roundMarker_->setOpacity(0);
}

void HintAnimation::setScalingEffect(Node& node) {
    // Stopping first keeps repeated calls from stacking pulses and starts from the resting scale.
    // It ends every action of the node, including those started elsewhere.
    StopScalingEffect(node);
    node.runAction(forever(swell(0.3F, 1.1F * meanDesignScale(), meanDesignScale())));
}

void HintAnimation::StopScalingEffect(Node& node) {
    node.stopAllActions();
    node.setScale(meanDesignScale());
}

}  // namespace dandrelle
