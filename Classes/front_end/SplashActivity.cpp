/*
 * Shows a single picture and, through a one-shot timer of 0.2 seconds started in init, moves on to
 * the title screen.
 */
#include "front_end/SplashActivity.h"

#include "core/Drawing.h"
#include "core/Screens.h"
#include "core/demoClass.h"

namespace dandrelle {

bool SplashActivity::init() {
    demoClass::ZUQPromotion_HideMoreButton();
    createSprite(*this, "Default.png", kScreenCentre);
    scheduleOnce(&SplashActivity::Navigate, 0.2F);
    return true;
}

void SplashActivity::Navigate() {
    switchToScreen(ScreenId::Title);
}

}  // namespace dandrelle
