/*
 * Answers a kind deed with spoken praise or a happy animation. Both functions share one gate: they
 * do nothing while the guard is busy, and otherwise make it busy themselves, so calls that pass
 * the same guard do not overlap. `rejoice` picks and starts the animation, and its length decides
 * how long `ToolCompleteAnimation` holds the guard.
 */
#include "room/Praise.h"

#include <array>
#include <cmath>

#include "core/Drawing.h"
#include "core/Globals.h"
#include "core/Random.h"

namespace dandrelle {

namespace {

constexpr std::array kPraise{
    "Awesome.mp3",      "Terrific.mp3", "Fantastic.mp3",       "That's Stunning.mp3", "So Different.mp3",
    "Very Unique.mp3",  "Gorgeous.mp3", "I love this one.mp3", "Lovely.mp3",          "That's Fabulous.mp3",
    "Very Stylish.mp3", "Cool.mp3",     "Super Cool.mp3",
};

/// Returns the length of what she does.
float rejoice(Baby& baby, const Reaction& reaction) {
    const bool newborn = baby.stage() == Stage::Newborn;
    switch (randomBetween(1, 3)) {
        case 1:
            return baby.play(newborn ? "4_Phase_Laughing" : reaction.olderLaugh);
        case 2:
            // Clapping is for the newborn. For the others this draw plays nothing, and the length
            // of 0 leaves just the idle time as the pause.
            if (!newborn) return 0;
            playSound("Clapping.mp3");
            return baby.play("Clapping_3");
        default:
            return baby.play("1_Phase_Happy_3");
    }
}

}  // namespace

void Appriciation(Node& guard) {
    if (guard.isBusy()) return;
    keepBusy(guard, 2);
    audio().stopAllEffects();
    playSound(randomOf(kPraise));
}

void ToolCompleteAnimation(Baby& baby, Node& guard, const Reaction& reaction) {
    if (guard.isBusy() || Is_Sleep || (!reaction.interruptsContent && baby.isPlaying(kContent))) return;
    const auto rounded = [&](float seconds) { return reaction.wholeSeconds ? std::trunc(seconds) : seconds; };
    const float length = rounded(rejoice(baby, reaction));
    queueAnimations(baby, {kIdle});
    // With whole seconds, a 2.7 second reaction counts as 2, and an idle of 1.5 gives 2 * 2 + 1.5
    // = 5.5, cut to 5.
    keepBusy(guard, rounded(2 * length + GetAnimationDuration(baby, kIdle)));
}

}  // namespace dandrelle
