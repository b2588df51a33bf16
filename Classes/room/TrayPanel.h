#pragma once

#include "room/DecorationPanel.h"

namespace dandrelle {

/// The panel of the feeding room, the bathroom and the dress-up room: both strips on one tray.
class TrayPanel : public DecorationPanel {
public:
    /// Heights count from the tray's bottom edge. As it stands, this is the tray that waits below the screen.
    struct Layout {
        std::string_view picture = "Mainpanel.png";
        Vec2 at{384, -500};
        /// Of the icons and their arrows.
        float iconY = 55;
        float itemStripY = 170;
        float itemArrowY = 169;
        float thumbnailY = 173;
        /// For how long it swishes as it slides out; 0 for not at all.
        float closingSwish = 0;
    };

    TrayPanel(ScreenLayer& screen, Decorator& decorator, const DecorationCategories& categories, const Layout& layout,
              const PanelManners& manners);

    Sprite& tray() { return *Category_Panel; }
    using DecorationPanel::itemPager;

private:
    void slideIn() override;
    void slideOut() override;

    Layout layout_;
    Ptr<Sprite> Category_Panel;
};

}  // namespace dandrelle
