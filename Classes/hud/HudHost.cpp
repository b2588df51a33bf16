/*
 * Lays the HUD over a screen and handles the back key in a fixed order: the level-up window, the
 * screen's own popup, the character card, and at last the map.
 */
#include "hud/HudHost.h"

#include "core/Globals.h"
#include "core/Screens.h"

namespace dandrelle {

void HudHost::addHud() {
    constexpr int kHudZ = 50;
    Hud_Layer = addChild(MainPanel_Layer::create(), kHudZ);
}

void HudHost::onBackKey() {
    if (is_levelupgrade) return Hud_Layer->RemoveLvlUpdate();
    if (closeOwnPopup()) return;
    if (Is_CharLayerOpen) return Hud_Layer->CharLayer_Close();
    leaveForMap();
}

void HudHost::leaveForMap() {
    fadeToMap(1);
}

void HudHost::fadeToMap(float seconds) {
    Touch_Disable();
    stopAllActions();
    audio().stopAllEffects();
    fadeToScreen(ScreenId::Map, seconds);
}

}  // namespace dandrelle
