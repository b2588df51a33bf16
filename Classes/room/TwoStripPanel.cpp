/*
 * Slides two strips, one of categories and one of items, in and out from below for a decoration
 * panel. The constructor puts both at their lowered places; slideIn raises the category strip
 * alone, and choosing a category while the panel is open raises the other. The flag
 * itemStripRaised_ keeps further choices from repeating that slide until slideOut clears it.
 */
#include "room/TwoStripPanel.h"

#include "core/Drawing.h"
#include "core/Globals.h"
#include "core/TimedActions.h"

namespace dandrelle {

namespace {

constexpr Vec2 kCategoryStripAway{384, -300};
constexpr Vec2 kItemStripAway{385, -300};
constexpr Vec2 kItemStripRaised{385, 142 - kTallScreenOffset};

constexpr PanelManners kManners{
    .categoryArrowSound = "other button.mp3",
    .categorySound = "main panel tap.mp3",
    .itemLock = 0.5F,
};

}  // namespace

TwoStripPanel::TwoStripPanel(ScreenLayer& screen, Decorator& decorator, const DecorationCategories& categories,
                             const Layout& layout)
    : DecorationPanel(screen, decorator, categories, kManners),
      layout_(layout),
      categoryStrip_(createSprite(screen, "Mainpanel.png", kCategoryStripAway, layout.itemStripZ + 1)),
      itemStrip_(createSprite(screen, "Subpanel.png", kItemStripAway, layout.itemStripZ)) {
    MainTag = 1;
    addIcons(*categoryStrip_, {147, 58}, 154, Pager(*categoryStrip_, {35, 57}, {727, 57}));
    SetSubPosition(*itemStrip_, {}, Pager(*itemStrip_, {16, 108}, {715, 108}, 0.85F));
}

void TwoStripPanel::slideIn() {
    logDebug("p=0");
    slide(*categoryStrip_, rise());
}

void TwoStripPanel::slideOut() {
    logDebug("c=0");
    itemStripRaised_ = false;
    // The category strip starts down after 0.2 seconds and the item strip after 0.3, so the whole
    // exit takes 0.6 seconds.
    slide(*categoryStrip_, sequence(delay(0.2F), moveTo(0.3F, kCategoryStripAway)));
    slide(*itemStrip_, sequence(delay(0.3F), moveTo(0.3F, kItemStripAway)));
}

void TwoStripPanel::animateChosenIcon(Sprite& icon) {
    icon.runAction(forever(delay(0.5F), rotateTo(0.5F, 5), rotateTo(0.5F, -5)));
    TapEffect(icon);
}

void TwoStripPanel::onCategoryChosen(int number) {
    MainTag = number;
    screen().Touch_Method(0.6F);
    // Only the slide is skipped here; the new tag and the touch call above count for every choice.
    if (itemStripRaised_ || !isOpen()) return;
    itemStripRaised_ = true;
    slide(*itemStrip_, spawn(moveTo(0.5F, kItemStripRaised), sequence(delay(layout_.swishDelay), slideSound())));
}

void TwoStripPanel::onItemTapped(int item) {
    SubTag = item;
}

}  // namespace dandrelle
