/*
 * Puts the category icons and the item thumbnails of a decoration panel on a single tray sprite,
 * so that moving the tray moves both strips. The constructor places the tray at its waiting
 * position, and `slideOut` brings it back there.
 */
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
      Category_Panel(createSprite(screen, layout.picture, layout.at, kTrayZ)) {
    createSprite(*Category_Panel, "Subpanel.png", {386, layout.itemStripY}, -1);
    // Positions count from the tray, so the right arrow follows its width: on a tray 768 wide the
    // arrows sit at 40 and 728.
    addIcons(*Category_Panel, {146, layout.iconY}, 160,
             Pager(*Category_Panel, {kArrowInset, layout.iconY},
                   {Category_Panel->size().width - kArrowInset, layout.iconY}));
    // The five slots are 126 apart, with the middle one at 386, the centre of the strip.
    SetSubPosition(*Category_Panel, slotRow(layout.thumbnailY, {134, 260, 386, 512, 638}),
                   Pager(*Category_Panel, {36, layout.itemArrowY}, {737, layout.itemArrowY}));
}

void TrayPanel::slideIn() {
    slide(*Category_Panel, rise());
}

void TrayPanel::slideOut() {
    slide(*Category_Panel, sequence(delay(0.2F), moveTo(0.3F, layout_.at)));
    // The swish waits the same 0.2 seconds as the tray, so sound and movement start together.
    if (layout_.closingSwish > 0) Category_Panel->runAction(sequence(delay(0.2F), slideSound(layout_.closingSwish)));
}

}  // namespace dandrelle
