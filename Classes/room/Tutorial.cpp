/*
 * Holds what the tutorial screens share: loading the outfit, drawing a copy of the heart bar, and
 * leaving the chain by skipping or by finishing. Both ways out first try to return to a waiting
 * scene, and otherwise go to the living room.
 */
#include "room/Tutorial.h"

#include "baby/Outfit.h"
#include "core/Drawing.h"
#include "core/Globals.h"
#include "core/LoadingScreen.h"
#include "core/Screens.h"
#include "hud/HeartBar.h"

namespace dandrelle {

namespace {

/// Goes back to the waiting room, if the chain has been left this way before and there is one. Marks the way as used.
bool returnToWaitingRoom(keys::Key wayOut) {
    // The mark is read before it is set, so the first use of a way out does not return. A later
    // use does so only with a second scene on the stack.
    const bool returns = store().getBool(wayOut) && director().sceneCount() > 1;
    store().setBool(wayOut, true);
    if (returns) popScreen();
    return returns;
}

}  // namespace

void Tutorial::loadTutorialOutfit() {
    loadOutfit();
    loadPacifier();
    if (WhichCharacter == Stage::Girl) Set_Dress_Top = Set_Dress_Bottom = 0;
}

void Tutorial::addHeartBarCopy(Vec2 position, int zOrder, float percent) {
    auto frame = createSprite(*this, HeartBar::kFrame, position, zOrder);
    createGauge(*frame, HeartBar::kFill, Gauge::Fill::FromBottom, frame->size().centre() - Vec2{3, 4}, percent);
}

bool Tutorial::touchSkip(const Touch& touch) {
    Sprite& button = Tutorial_Panel->skipButton();
    if (!button.isHit(touch.location)) return false;
    // The effects stop before the tap sound starts, or it would be silenced with them.
    audio().stopAllEffects();
    TapButtonSound();
    TapEffect(button);
    leaveChain();
    return true;
}

void Tutorial::onBackKey() {
    audio().stopAllEffects();
    leaveChain();
}

void Tutorial::leaveChain() {
    if (returnToWaitingRoom(keys::kTutorialSkipped)) return;
    LoadingScreen::cover(*this);
    switchToScreen(selectRoom(RoomNumber::LivingRoom));
}

void Tutorial::finishChain() {
    if (!returnToWaitingRoom(keys::kTutorialFinished)) fadeToScreen(selectRoom(RoomNumber::LivingRoom));
}

}  // namespace dandrelle
