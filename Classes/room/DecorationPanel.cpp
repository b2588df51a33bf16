/*
 * Lets the player browse categories and put their items into a room or take them out. A touch is
 * offered to the arrows, then the category icons, then the thumbnails, and the first one hit takes
 * it. Choosing a category gives the item pager other pictures, while choosing an item asks the
 * Decorator what is in use and then changes it. A derived class must call addIcons and
 * SetSubPosition first, as they fill the two pagers. Indexes inside count from 0, item and
 * category numbers passed outside from 1.
 */
#include "room/DecorationPanel.h"

#include "core/Drawing.h"
#include "core/Format.h"
#include "core/TimedActions.h"

namespace dandrelle {

namespace {

constexpr int kIconsPerPage = 4;
// Pager puts its arrows at depth 1 on the same strip, so the pictures lie over them.
constexpr int kAboveArrows = 2;

}  // namespace

DecorationPanel::DecorationPanel(ScreenLayer& screen, Decorator& decorator, const DecorationCategories& categories,
                                 const PanelManners& manners)
    : screen_(screen),
      decorator_(decorator),
      categories_(categories),
      manners_(manners),
      Prompt_Played(categories.size()) {}

void DecorationPanel::addIcons(Node& strip, Vec2 first, float spacing, Pager pager) {
    for (const DecorationCategory& category : categories_) {
        // The size before the push is the new icon's index. Index 5 gives column 1, the same place
        // as index 1, since the pager shows one page at a time.
        const auto column = static_cast<float>(Category_Icons.size() % kIconsPerPage);
        Category_Icons.push_back(createSprite(strip, category.icon, first + Vec2{column * spacing, 0}, kAboveArrows));
    }
    categoryPager_ = std::move(pager);
    categoryPager_.show(Category_Icons, kIconsPerPage);
}

void DecorationPanel::SetSubPosition(Node& strip, const std::vector<Vec2>& usualSlots, Pager pager) {
    for (const DecorationCategory& category : categories_) {
        const std::vector<Vec2>& slots = category.slots.empty() ? usualSlots : category.slots;
        auto& row = Item_Thumbs.emplace_back();
        for (int i = 0; i < category.items; ++i) {
            // With five places and five items to a page, index 7 goes to place 2. Once the items
            // outnumber the places, the list must still cover a whole page, or `at` throws.
            const Vec2 slot = slots.at(i < std::ssize(slots) ? i : i % category.perPage);
            row.push_back(createSprite(strip, getFormatedString(category.thumbnail, i + 1), slot, kAboveArrows));
            row.back()->setVisible(false);
        }
    }
    itemPager_ = std::move(pager);
    // Shows category 0 at the start, so there must be at least one category.
    ChangePanel();
}

void DecorationPanel::open() {
    Is_PanelOpen = true;
    slideIn();
}

void DecorationPanel::close() {
    Is_PanelOpen = false;
    slideOut();
}

void DecorationPanel::slide(Node& strip, ActionPtr action) {
    strip.stopAllActions();
    strip.runAction(std::move(action));
}

ActionPtr DecorationPanel::rise() {
    constexpr Vec2 kRaised{384, 69 - 1.1F * kTallScreenOffset};
    return sequence(delay(0.2F), spawn(moveTo(0.5F, kRaised), slideSound()));
}

bool DecorationPanel::touch(const Touch& touch) {
    if (touchArrows(touch)) return true;
    if (const int icon = categoryPager_.pictureAt(touch); icon >= 0) {
        chooseCategory(icon);
        return true;
    }
    if (const int thumbnail = itemPager_.pictureAt(touch); thumbnail >= 0) {
        chooseItem(thumbnail + 1);
        return true;
    }
    return false;
}

bool DecorationPanel::touchArrows(const Touch& touch) {
    if (Sprite* arrow = categoryPager_.arrowAt(touch); arrow && (takesQuickTaps() || !arrow->isBusy())) {
        Change_Mainpanel(*arrow);
        return true;
    }
    // Unlike the category arrows, these refuse a tap for as long as they are busy, whatever
    // takesQuickTaps says.
    if (Sprite* arrow = itemPager_.arrowAt(touch); arrow && !arrow->isBusy()) {
        TapSound();
        itemPager_.turn(*arrow);
        return true;
    }
    return false;
}

void DecorationPanel::Change_Mainpanel(Sprite& arrow) {
    playSound(manners_.categoryArrowSound);
    categoryPager_.turn(arrow);
}

void DecorationPanel::chooseCategory(int index) {
    // Set before anything else, because markCategory and ChangePanel both read it.
    current_ = index;
    onCategoryChosen(index + 1);
    playSound(manners_.categorySound);
    markCategory();
    ChangePanel();

    const DecorationCategory& category = categories_.at(index);
    decorator_.categoryChosen(category);
    if (Prompt_Played.at(index)) return;
    Prompt_Played.at(index) = true;
    decorator_.narrator().say(category.prompt);
}

void DecorationPanel::ChangePanel() {
    // The pager starts again at its first page, even when the category chosen is the one already
    // shown.
    itemPager_.show(Item_Thumbs.at(current_), categories_.at(current_).perPage, manners_.lonePageOpacity);
}

void DecorationPanel::chooseItem(int item) {
    const DecorationCategory& category = categories_.at(current_);
    Sprite& thumbnail = *Item_Thumbs.at(current_).at(item - 1);
    TapButtonSound();
    TapEffect(thumbnail);
    // The default lock of 0 leaves input open.
    if (manners_.itemLock > 0) screen_.Touch_Method(manners_.itemLock);
    // Runs before the room changes, so an override still finds the old item in use.
    onItemTapped(item);

    if (item == decorator_.itemInUse(category)) {
        if (manners_.calmsOnRemoval) calmThumbnails();
        decorator_.takeOut(category);
    } else {
        // The old swaying has to end first; in the other order this would also stop the thumbnail
        // just chosen.
        calmThumbnails();
        thumbnail.runAction(sway());
        decorator_.putIn(category, item);
    }
}

void DecorationPanel::markCategory() {
    calm(Category_Icons);
    animateChosenIcon(*Category_Icons.at(current_));
}

void DecorationPanel::animateChosenIcon(Sprite& icon) {
    icon.runAction(sway());
}

void DecorationPanel::calmThumbnails() {
    calm(Item_Thumbs.at(current_));
}

}  // namespace dandrelle
