#include "room/TrayPanel.h"

#include "core/Drawing.h"
#include "core/TimedActions.h"

namespace dandrelle {

namespace {

constexpr int kTrayZ = 10;
constexpr float kArrowInset = 40;

}  // namespace

TrayPanel::TrayPanel(ScreenLayer& screen, Decorator& decorator, const DecorationCategories& categories,
                     const Layout& layout, const PanelManners& manners)
    : DecorationPanel(screen, decorator, categories, manners),
      layout_(layout),
      tray_(createSprite(screen, layout.picture, layout.at, kTrayZ)) {
    createSprite(*tray_, "Subpanel.png", {386, layout.itemStripY}, -1);
    addIcons(*tray_, {146, layout.iconY}, 160,
             Pager(*tray_, {kArrowInset, layout.iconY}, {tray_->size().width - kArrowInset, layout.iconY}));
    SetSubPosition(*tray_, slotRow(layout.thumbnailY, {134, 260, 386, 512, 638}),
                   Pager(*tray_, {36, layout.itemArrowY}, {737, layout.itemArrowY}));
}

void TrayPanel::slideIn() {
    slide(*tray_, rise());
}

void TrayPanel::slideOut() {
    slide(*tray_, sequence(delay(0.2F), moveTo(0.3F, layout_.at)));
    if (layout_.closingSwish > 0) tray_->runAction(sequence(delay(0.2F), slideSound(layout_.closingSwish)));
}

}  // namespace dandrelle
