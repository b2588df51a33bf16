/*
 * Composes squashes, hops and pulses from a few shared actions and starts them on the given node,
 * without stopping what already runs there. The effects differ mainly in the scale they move about
 * and the one they rest at: square() follows the window on each axis, circle() takes the mean so
 * that round pictures stay round, and kUnit ignores the window. A step is the length of one
 * movement, while lead is a wait in some effects, the length of the first movement in others, and
 * unused in the rest.
 */
#include "core/FxEffects.h"

#include <numeric>

#include "core/Drawing.h"
#include "core/Format.h"
#include "core/Random.h"

namespace dandrelle {

namespace {

constexpr Vec2 kUnit{1, 1};

Vec2 square() {
    return {POSX(), POSY()};
}

Vec2 circle() {
    // With POSX at 1 and POSY at 0.8, square() gives {1, 0.8} and this gives {0.9, 0.9}.
    return kUnit * meanDesignScale();
}

ActionPtr to(float seconds, Vec2 scale) {
    return scaleTo(seconds, scale.x, scale.y);
}

ActionPtr hop(float seconds, float height) {
    // The distance is zero, so the node lands where it took off.
    return jumpBy(seconds, {0, 0}, height, 1);
}

/// Swells to `first`, stretches up, sideways and up again about `base`, and settles.
ActionPtr shake(float step, float stretch, Vec2 first, Vec2 base, Vec2 rest) {
    // With a step of 0.1, a stretch of 1.2 and all scales at 1, the node passes {1.2, 1.2}, {1,
    // 1.2}, {1.2, 1} and {1, 1.2} and ends at {1, 1} after half a second.
    const Vec2 tall = base * Vec2{1, stretch};
    return sequence(to(step, first * stretch), to(step, tall), to(step, base * Vec2{stretch, 1}), to(step, tall),
                    to(step, rest));
}

ActionPtr crouch(float step, float lead, Vec2 base) {
    // Ends narrowed to 0.85 of the width, so whoever uses it must add a movement to the resting
    // scale.
    return sequence(delay(lead), to(step, base * Vec2{1.2F, 0.9F}), to(step, base * Vec2{0.85F, 1}));
}

ActionPtr bounce(float step, float lead, Vec2 base, Vec2 rest) {
    // The hop happens while the node is still narrow. The whole takes lead plus five steps: 1
    // second for a lead of 0.5 and a step of 0.1.
    return sequence(crouch(step, lead, base), hop(2 * step, 25 * base.y), to(step, rest));
}

ActionPtr snapBack(float step, float lead, Vec2 base, float height, Vec2 rest) {
    // Here lead is the time the first stretch takes, not a wait. A height below 1 squashes the
    // node and one above 1 pulls it up, after which the easing carries it a little past rest
    // before it settles.
    return sequence(to(lead, base * Vec2{1, height}), easeBackOut(to(step, rest)));
}

ActionPtr pulse(float step, float lead, float peak, Vec2 rest) {
    // The peak is measured from square() even when the node rests at circle(). One round lasts
    // lead plus two steps.
    return forever(delay(lead), to(step, square() * peak), to(step, rest));
}

}  // namespace

void FxEffects::ShakingJelly_Square(Node& node, float step, float /*lead*/) {
    node.runAction(shake(step, 1.2F, circle(), square(), square()));
}

void FxEffects::ShakingJelly_Circle(Node& node, float step, float /*lead*/) {
    node.runAction(shake(step, 1.2F, circle(), square(), circle()));
}

// Not used by any screen

void FxEffects::BouncingJelly(Node& node, float step, float lead) {
    node.runAction(bounce(step, lead, square(), square()));
}

void FxEffects::BouncingJelly_Inner(Node& node, float step, float lead) {
    node.runAction(bounce(step, lead, square(), circle()));
}

void FxEffects::BouncingJelly_Inner1(Node& node, float step, float lead) {
    node.runAction(bounce(step, lead, kUnit, kUnit));
}

void FxEffects::BouncingJelly_Repeat(Node& node, float step, float lead) {
    node.runAction(forever(bounce(step, lead, square(), circle())));
}

void FxEffects::BouncingJelly_Square(Node& node, float step, float lead) {
    node.runAction(sequence(crouch(step, lead, square()), to(step, square())));
}

void FxEffects::BouncingJelly_Circle(Node& node, float step, float lead) {
    node.runAction(sequence(crouch(step, lead, square()), to(step, circle())));
}

void FxEffects::SmartJelly(Node& node, float step, float lead) {
    node.runAction(snapBack(step, lead, square(), 0.4F, square()));
}

void FxEffects::SmartJelly_Circle(Node& node, float step, float lead) {
    node.runAction(snapBack(step, lead, square(), 0.4F, circle()));
}

void FxEffects::SimpleJelly(Node& node, float step, float /*lead*/) {
    node.runAction(shake(step, 1.2F, kUnit, kUnit, kUnit));
}

void FxEffects::ShakingJelly(Node& node, float step, float /*lead*/) {
    // The wait is a fixed second, whatever lead says. With a step of 0.1 the shake returns every
    // 1.5 seconds.
    node.runAction(forever(delay(1), shake(step, 1.02F, circle(), square(), circle())));
}

void FxEffects::ShakingJelly_Square_inner(Node& item, float step, float lead) {
    item.runAction(snapBack(step, lead, kUnit, 1.4F, kUnit));
}

void FxEffects::ShakingJelly_Square_menu(Node& item, float step, float lead) {
    item.runAction(snapBack(step, lead, square(), 1.4F, circle()));
}

void FxEffects::Jumping_Circle(Node& node, float step, float lead) {
    const auto leap = [step](float lean, Vec2 stretch) {
        // Hop, lean and stretch run together and end together. The leans are absolute, so the node
        // tips from -5 straight to 5 degrees and does not come to rest upright in between.
        return spawn(hop(step, 10 * POSY()), rotateTo(step, lean), to(step, square() * stretch));
    };
    node.runAction(forever(delay(lead), leap(-5, {1, 1.1F}), leap(5, {1.1F, 1})));
}

void FxEffects::Indication_Square(Node& node, float step, float lead) {
    node.runAction(pulse(step, lead, 1.05F, square()));
}

void FxEffects::Indication_Square1(Node& node, float step, float lead) {
    node.runAction(pulse(step, lead, 1.15F, square()));
}

void FxEffects::Indication_Circle_Large(Node& node, float step, float lead) {
    node.runAction(pulse(step, lead, 1.15F, circle()));
}

void FxEffects::Visible_Effect(Node& node, float /*step*/, float lead) {
    // Has a visible result only on a node that was hidden beforehand.
    node.runAction(sequence(delay(lead), show()));
}

void FxEffects::Shaky(Sprite& sprite, float step, float /*lead*/) {
    sprite.runAction(shakeGrid(step, 10, 10, 2));
}

void FxEffects::GenerateRandomUniqueNSValue(std::span<int> values) {
    const int count = static_cast<int>(values.size());
    // Numbering first and shuffling afterwards makes repeats impossible: a span of four holds 1,
    // 2, 3 and 4 in some order. An empty span stays empty.
    std::iota(values.begin(), values.end(), 1);
    shuffle(values);
    for (int i = 0; i < count; ++i) {
        logDebug(getFormatedString("NewAry[%d]=%d", i, values[i]));
    }
}

}  // namespace dandrelle
