#pragma once

#include "hud/MainPanel_Layer.h"

namespace dandrelle {

/// A screen with the HUD over it. Its back key closes one open popup at a time, and at last leaves for the map.
class HudHost : public ScreenLayer {
public:
    using ScreenLayer::ScreenLayer;

    /// The HUD's decorate button has been tapped, and the drawer is sliding out.
    virtual void DecorationPanel_open() {}

    /// The home button hides while something is dragged.
    void Hide_UI() { Hud_Layer->SetHomebtnVisible(false); }
    void Show_UI() { Hud_Layer->SetHomebtnVisible(true); }

protected:
    /// Call before scheduling the screen's own update, so that each step's wish is known by then.
    void addHud();

    void onBackKey() override;
    /// Closes a popup of the screen's own. False when none is open.
    virtual bool closeOwnPopup() { return false; }
    virtual void leaveForMap();
    /// Locks input, silences the screen and fades to the map.
    void fadeToMap(float seconds);

    Ptr<MainPanel_Layer> Hud_Layer;
};

}  // namespace dandrelle
