/*
 * Builds an overlay with a backdrop and an endlessly turning spinner, and takes touch input over
 * from the screen it covers.
 */
#include "core/LoadingScreen.h"

#include "core/Drawing.h"
#include "core/Sounds.h"

namespace dandrelle {

bool LoadingScreen::init() {
    scaleYOnTallScreen(*createSprite(*this, "Loading_bg.png", kScreenCentre), 1.25F);
    createSprite(*this, "loadingbar.png", {kScreenCentre.x, 750 + kTallScreenOffset})
        ->runAction(forever(rotateBy(1, 720)));

    listenToTouches();
    // touchListener() dereferences the listener that listenToTouches has just made, so this must
    // come after it.
    touchListener().swallows = true;
    Touch_Enable();
    return true;
}

void LoadingScreen::cover(Node& screen) {
    constexpr int kAboveEverything = 100000000;
    screen.addChild(create(), kAboveEverything);
}

void LoadingScreen::Tap_Sound() {
    playSound("otherbutton.mp3");
}

void LoadingScreen::onBackKey() {
    DisableTouch();
    audio().stopAllEffects();
}

}  // namespace dandrelle
