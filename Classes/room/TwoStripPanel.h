#pragma once

#include "room/DecorationPanel.h"

namespace dandrelle {

/// The panel of the living room and the bedroom. Its item strip rises only once a category has been chosen.
class TwoStripPanel : public DecorationPanel {
public:
    struct Layout {
        /// The category strip lies one above it.
        int itemStripZ;
        /// How long after the item strip starts to rise its sound comes.
        float swishDelay;
    };

    /// Every category brings its own `slots`.
    TwoStripPanel(ScreenLayer& screen, Decorator& decorator, const DecorationCategories& categories,
                  const Layout& layout);

private:
    void slideIn() override;
    void slideOut() override;
    void animateChosenIcon(Sprite& icon) override;
    void onCategoryChosen(int number) override;
    void onItemTapped(int item) override;
    bool takesQuickTaps() const override { return false; }

    Layout layout_;
    Ptr<Sprite> categoryStrip_;
    Ptr<Sprite> itemStrip_;
    bool itemStripRaised_ = false;
};

}  // namespace dandrelle
