/*
 * Plays a countdown with two sprites, the veil and the number, whose action sequences run side by
 * side and remove them at the end. Nothing but timing_ ties the two together, so the caller must
 * choose times that match.
 */
#include "mini_games/Countdown.h"

#include "core/Drawing.h"
#include "core/TimedActions.h"
#include "mini_games/Games.h"

namespace dandrelle {

bool Countdown::init() {
    addVeil();
    addNumbers();
    return true;
}

void Countdown::addVeil() {
    const auto veil = createSprite(*this, kVeilPicture, kScreenCentre);
    veil->setScaleY(timing_.veilStretch);
    veil->setVisible(timing_.veilWait == 0);
    veil->runAction(sequence(delay(timing_.veilWait), show(), delay(timing_.veilSeconds), removeSelf()));
}

void Countdown::addNumbers() {
    constexpr float kPop = 0.25F;
    // The picture is swapped while invisible, then pops up. Each of the four takes 0.25 seconds
    // plus the hold: with a hold of 0.45 that makes 4 * 0.7 = 2.8 seconds after the wait.
    const auto next = [this](const char* picture) {
        return sequence(fadeTo(0, 0), scaleTo(0, 0.8F), FxImageChange::create(picture),
                        spawn(scaleTo(kPop, 1), fadeTo(kPop, kOpaque)), delay(timing_.hold));
    };
    const auto count = createSprite(*this, "StartScreen_1.png", kScreenCentre);
    count->setScale(0);
    count->runAction(sequence(delay(timing_.wait), easeBackOut(scaleTo(kPop, 1)), delay(timing_.hold),
                              next("StartScreen_2.png"), next("StartScreen_3.png"), next("StartScreen_4.png"),
                              removeSelf()));
}

}  // namespace dandrelle
