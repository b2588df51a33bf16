/*
 * Shares looping music, button motion and the language popup among front-end screens. The popup is
 * added under a fixed tag and found again by it, so no pointer to it is kept.
 */
#include "front_end/FrontEndScreen.h"

#include "core/Drawing.h"
#include "core/Sounds.h"
#include "core/demoClass.h"
#include "front_end/LanguageSelection.h"

namespace dandrelle {

namespace {

constexpr int kLanguagePopupTag = 2373;
constexpr int kLanguagePopupZ = 10;

}  // namespace

void FrontEndScreen::startMusic(const std::string& file) {
    audio().playMusic(file, /*loop=*/true);
    applyMusicVolume();
}

ActionPtr FrontEndScreen::wiggle(float turn, float hop) {
    // With a turn of 0.5 and a hop of 0.5, one round lasts 4 x 0.5 + 0.5 = 2.5 seconds.
    return forever(rotateTo(turn, -10), rotateTo(turn, 0), rotateTo(turn, 10), rotateTo(turn, 0),
                   jumpBy(hop, {0, 0}, 8, 2));
}

void FrontEndScreen::openLanguagePopup(Node& button) {
    TapSound();
    button.runAction(swell(0.2F, 1.1F, 1));
    demoClass::ZUQPromotion_HideMoreButton();
    addChild(LanguageSelection::create(), kLanguagePopupZ, kLanguagePopupTag);
}

bool FrontEndScreen::closeLanguagePopup() {
    const auto langSelection = std::dynamic_pointer_cast<LanguageSelection>(childByTag(kLanguagePopupTag));
    if (langSelection) langSelection->close();
    return langSelection != nullptr;
}

}  // namespace dandrelle
