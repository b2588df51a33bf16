/*
 * Places the baby on a screen and ties her moods to her. addBaby must come before wakeOrHideBaby,
 * which works on the current Baby_Skeleton.
 */
#include "room/BabyScreen.h"

#include "core/Drawing.h"
#include "core/Globals.h"

namespace dandrelle {

// Uses the parameter throughout, because screen_ is declared last and so is initialised last.
BabyScreen::BabyScreen(Node& screen, const MoodTable& moods)
    : scenery(screen), moodMachine(screen.addChild(make<MoodMachine>(moods))), screen_(screen) {}

void BabyScreen::addBaby(Stage stage, const BabyPlace& place) {
    if (Baby_Skeleton) Baby_Skeleton->removeFromParent();
    Baby_Skeleton = Baby::addTo(screen_, stage, place);
    // The machine must be pointed at the new baby, or it would go on following the removed one.
    moodMachine->follow(Baby_Skeleton);
}

void BabyScreen::wakeOrHideBaby() {
    if (Is_Sleep) {
        Baby_Skeleton->setOpacity(0);
        addSleepLetters(screen_);
    } else {
        Baby_Skeleton->loop(kIdle);
        moodMachine->startSoon();
    }
}

Ptr<ParticleSystem> addSleepLetters(Node& screen, Vec2 position) {
    return AddParticle(screen, "zzzz.plist", position, 5);
}

}  // namespace dandrelle
