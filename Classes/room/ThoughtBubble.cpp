/*
 * Shows the wished-for room in a bubble that opens and closes by its scale. `init` leaves it at
 * size 0, `Popup_open` grows it, and `close` shrinks it at once.
 */
#include "room/ThoughtBubble.h"

#include "core/Drawing.h"
#include "core/Globals.h"
#include "core/TimedActions.h"
#include "hud/RoomDrawer.h"

namespace dandrelle {

ThoughtBubble::ThoughtBubble(const Plan& plan) : Sprite("common_thinkingpopup.png"), plan_(plan) {}

bool ThoughtBubble::init() {
    setAnchor({0, 0});
    setPosition(WhichCharacter == Stage::Girl ? plan_.besideGirl : plan_.at);
    setScale(0);
    Think_Icon = createSprite(*this, roomThumbnail(RoomNumber::LivingRoom), {105, 109}, 1);
    return true;
}

void ThoughtBubble::Popup_open() {
    if (Is_Sleep) return;
    // Marks the wish as shown, so that `Room::followWish` does not open the bubble again for the
    // same one.
    Prev_Popup = WhichLevelPopup;
    Think_Icon->setPicture(roomThumbnail(WhichLevelPopup));
    // An earlier pulse may have stopped halfway, so the tint goes back to white before the new one
    // starts.
    Think_Icon->stopAllActions();
    Think_Icon->setTint(kWhite);
    Think_Icon->runAction(forever(delay(3), tintTo(0.5F, {180, 180, 180}), tintTo(0.5F, kWhite)));
    runAction(scaleTo(0.3F, 1));
    if (plan_.audible) runAction(FxSoundAction::create("thinking pop up.mp3", 0.3F));
}

void ThoughtBubble::openAfter(float seconds) {
    scheduleOnce(&ThoughtBubble::Popup_open, seconds);
}

void ThoughtBubble::cancelOpening() {
    unschedule(&ThoughtBubble::Popup_open);
}

void ThoughtBubble::close() {
    // A growth still under way would otherwise enlarge the bubble again.
    stopAllActions();
    setScale(0);
}

void ThoughtBubble::flash() {
    TapEffect(*this);
    runAction(sequence(tintTo(0, {200, 200, 200}), delay(0.5F), tintTo(0, kWhite)));
}

}  // namespace dandrelle
