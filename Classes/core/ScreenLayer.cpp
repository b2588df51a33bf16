/*
 * Gives a layer its touch handling, a timed input lock and a delayed start. startListening hooks
 * up touches at once, while the back key and the first vocal wait a second. Each touch event first
 * updates Touch_Point and then reaches the virtual handler. The lock is a single switch on the
 * dispatcher that layers share, so lockTaker records who used it last, and a discarded layer can
 * tell whether the lock is still its own.
 */
#include "core/ScreenLayer.h"

#include <cmath>

#include "core/Format.h"
#include "core/GoogleAnalytics.h"
#include "core/Sounds.h"
#include "core/TimedActions.h"
#include "core/demoClass.h"

namespace dandrelle {

namespace {

/// The layer that switched input off last, while it stays off.
std::weak_ptr<const Node> lockTaker;

}  // namespace

void ScreenLayer::Touch_Disable() {
    dispatcher().setEnabled(false);
    // Held weakly, so that the record does not keep a discarded layer alive.
    lockTaker = weak_from_this();
}

void ScreenLayer::Touch_Enable() {
    dispatcher().setEnabled(true);
    // With the record cleared, an earlier taker that is discarded later finds that the lock is no
    // longer its own.
    lockTaker.reset();
}

void ScreenLayer::Touch_Method(float seconds) {
    // Without this, the unlock still pending from an earlier call could end the new lock too soon.
    unschedule(&ScreenLayer::liftTimedLock);
    unlockIsPending_ = false;
    SetTouchWithDuration(seconds);
}

void ScreenLayer::SetTouchWithDuration(float seconds) {
    Touch_Disable();
    scheduleOnce(&ScreenLayer::liftTimedLock, seconds);
    unlockIsPending_ = true;
}

void ScreenLayer::liftTimedLock() {
    unlockIsPending_ = false;
    Touch_Enable();
}

// Lifts the lock only if this layer's timer is pending and no other layer has locked since; a lock
// without a timer stays. The call names ScreenLayer explicitly, so an override of Touch_Enable
// does not run during the discard.
void ScreenLayer::onDiscard() {
    // Its timer ends with it, and the screen that follows may not unlock: a switch at once from a tap that also put
    // something away would start the next screen locked for good.
    if (unlockIsPending_ && lockTaker.lock().get() == this) ScreenLayer::Touch_Enable();
    unlockIsPending_ = false;
    Layer::onDiscard();
}

void ScreenLayer::Touch_End_MovingSprite(Node& sprite, Vec2 home) {
    // The lock of 0.5 seconds outlasts the move of 0.45, so the sprite is home before it can be
    // touched again.
    Touch_Method(0.5F);
    sprite.runAction(sequence(easeBackOut(moveTo(0.45F, home)), FxZorderLocal::create(1)));
}

void ScreenLayer::Tap_Sound() {
    TapButtonSound();
}

void ScreenLayer::Start_Vocal() {
    playSound("");
}

void ScreenLayer::Entry_Sound() {
    playSound("");
}

void ScreenLayer::announce() {
    announceAs("Dandrelle : " + std::string(className_));
}

void ScreenLayer::announceAs(const std::string& reportedName) {
    GoogleAnalytics::sendScreen(reportedName);
    demoClass::ZUQPromotion_ShowHomeScreenPopup(false);
    demoClass::ZUQPromotion_HideMoreButton();
}

void ScreenLayer::startListening() {
    scheduleOnce(&ScreenLayer::Start_Vocal, 1);
    scheduleOnce(&ScreenLayer::EnabledKeyBack, 1);
    listenToTouches();
}

void ScreenLayer::listenToTouches() {
    TouchListener listener;
    listener.began = [this](const Touch& touch) {
        // Set before the handler runs, since handlers read the point from the member. The same
        // holds for moved and ended.
        Touch_Point = toLocal(touch.location);
        return onTouchesBegan(touch);
    };
    listener.moved = [this](const Touch& touch) {
        Touch_Point = toLocal(touch.location);
        onTouchesMoved(touch);
    };
    listener.ended = [this](const Touch& touch) {
        Touch_Point = toLocal(touch.location);
        logTouchEnd(touch);
        onTouchesEnded(touch);
    };
    touchListener_ = dispatcher().listen(*this, std::move(listener));
}

void ScreenLayer::logTouchEnd(const Touch& /*touch*/) const {
    logPoint(Touch_Point);
}

void ScreenLayer::logPoint(Vec2 point) {
    // Rounds to the nearest whole number, where a plain cast would cut: 99.6 is logged as 100.
    logDebug(getFormatedString("Vec2(POSX*%d,POSY*%d)", static_cast<int>(std::lround(point.x)),
                               static_cast<int>(std::lround(point.y))));
}

void ScreenLayer::EnabledKeyBack() {
    dispatcher().listen(*this, KeyListener{.released = [this](KeyCode key) { onKeyReleased(key); }});
}

void ScreenLayer::onKeyReleased(KeyCode key) {
    if (key == KeyCode::Back) onBackKey();
}

}  // namespace dandrelle
