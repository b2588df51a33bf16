/*
 * Moves a tool between its holder and the player's hand. pickUp shrinks the holder to nothing and
 * shows a copy at the finger, drag passes each move to the subclass's work, and a finished drag or
 * a release sends the copy home. One pickUp allows just one of these two endings, because flyBack
 * empties Tool_Sprite and uses what it held.
 */
#include "bathroom/CareTool.h"

#include <utility>

#include "bathroom/BathroomScenery.h"
#include "core/Drawing.h"
#include "core/Format.h"

namespace dandrelle {

void CareTool::pickUp(Vec2 finger) {
    if (!std::exchange(Tool_Voice_Played, true)) bath_.narrator.say(plan_.instruction);
    holder().setScale(0);
    Tool_Sprite = createSprite(bath_.screen, getFormatedString(plan_.picture, item()), finger, kInHandZ);
    onPickedUp(finger);
}

bool CareTool::drag(Vec2 finger) {
    if (!work(finger)) return false;
    Tool_Done = true;
    flyBack();
    bath_.bursts.ResetParticle(false, {405, 460}, 0);
    onDone();
    return true;
}

void CareTool::release() {
    audio().stopEffect(Rub_Sound_Id);
    flyBack();
    onReleased();
}

void CareTool::flyBack() {
    constexpr float kFlight = 0.5F;
    std::exchange(Tool_Sprite, nullptr)
        ->runAction(sequence(easeBackOut(moveTo(kFlight, holder().position())), removeSelf()));
    // Waits out the 0.5 seconds of flight, so the holder reappears when the copy has arrived.
    holder().runAction(sequence(delay(kFlight), scaleTo(0, 1)));
}

void CareTool::soundRub() {
    Node& timer = busyTimer(bath_.scenery);
    if (timer.isBusy()) return;
    Rub_Sound_Id = playSound(plan_.rubSound);
    keepBusy(timer, plan_.rubSeconds);
}

bool CareTool::startRubbing() {
    if (std::exchange(Rub_Started, true)) return false;
    bath_.bar.start();
    return true;
}

void CareTool::leaveHerContent() const {
    bath_.moods.setMoods({kIdle, kContent});
}

}  // namespace dandrelle
