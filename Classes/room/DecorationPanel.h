#pragma once

#include "core/ScreenLayer.h"
#include "core/Sounds.h"
#include "room/DecorationCategory.h"
#include "room/Pager.h"

namespace dandrelle {

/// The room's side of its decoration panel.
class Decorator {
public:
    virtual ~Decorator() = default;

    /// A tap on this item's thumbnail takes it out; a tap on any other puts that one in.
    virtual int itemInUse(const DecorationCategory& category) const = 0;
    virtual void putIn(const DecorationCategory& category, int item) = 0;
    virtual void takeOut(const DecorationCategory& category) = 0;
    virtual void categoryChosen(const DecorationCategory& /*category*/) {}
    /// Who speaks the prompts.
    virtual Voice& narrator() = 0;
};

/// How a room's panel answers the finger.
struct PanelManners {
    std::string_view categoryArrowSound = "tap button.mp3";
    std::string_view categorySound = "tap button.mp3";
    /// For how long a choice of an item locks input.
    float itemLock = 0;
    /// The item arrows of a category that has a single page.
    int lonePageOpacity = 0;
    /// Whether a thumbnail stops swaying when its item is taken out.
    bool calmsOnRemoval = true;
};

/// The chooser at the bottom of a room: category icons, four to a page, and the thumbnails of the current category.
/// A derived class builds the strips that they lie on, and moves them.
class DecorationPanel {
public:
    virtual ~DecorationPanel() = default;

    bool isOpen() const { return Is_PanelOpen; }
    /// Slides in, or out.
    void open();
    void close();

    /// True when an arrow, an icon or a thumbnail has taken the touch.
    bool touch(const Touch& touch);

    /// Sets the current category's icon swaying.
    void markCategory();
    /// Stops the swaying of the current category's thumbnails.
    void calmThumbnails();

protected:
    /// The categories must outlive the panel.
    DecorationPanel(ScreenLayer& screen, Decorator& decorator, const DecorationCategories& categories,
                    const PanelManners& manners);

    /// Lays the icons out along the strip, from the first one's place.
    void addIcons(Node& strip, Vec2 first, float spacing, Pager pager);
    /// Makes and places every thumbnail, and shows those of the first category.
    void SetSubPosition(Node& strip, const std::vector<Vec2>& usualSlots, Pager pager);

    virtual void slideIn() = 0;
    virtual void slideOut() = 0;
    virtual void animateChosenIcon(Sprite& icon);
    virtual void onCategoryChosen(int /*number*/) {}
    virtual void onItemTapped(int /*item*/) {}
    /// Whether a category arrow takes a tap while it still swells from the last one.
    virtual bool takesQuickTaps() const { return true; }

    /// Ends the strip's last slide and starts this one; two at once would add up.
    static void slide(Node& strip, ActionPtr action);
    /// The category strip's way up.
    static ActionPtr rise();

    ScreenLayer& screen() { return screen_; }
    Pager& itemPager() { return itemPager_; }

private:
    bool touchArrows(const Touch& touch);
    /// Turns the page of category icons.
    void Change_Mainpanel(Sprite& arrow);
    void chooseCategory(int index);
    void ChangePanel();
    void chooseItem(int item);

    ScreenLayer& screen_;
    Decorator& decorator_;
    const DecorationCategories& categories_;
    PanelManners manners_;

    Pager categoryPager_;
    Pager itemPager_;
    std::vector<Ptr<Sprite>> Category_Icons;
    std::vector<std::vector<Ptr<Sprite>>> Item_Thumbs;
    std::vector<bool> Prompt_Played;
    int current_ = 0;
    bool Is_PanelOpen = false;
};

}  // namespace dandrelle
