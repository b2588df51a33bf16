/*
 * Shows the language popup over a screen and carries out the choice. All its buttons lead to one
 * handler, which tells them apart by tag: a low tag is an index into kLanguages, the two high ones
 * are the backdrop and the close button. Closing removes the popup, while choosing stores the
 * language and moves to a new title screen.
 */
#include "front_end/LanguageSelection.h"

#include "core/Drawing.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/Keys.h"
#include "core/Screens.h"
#include "core/Sounds.h"
#include "core/Texts.h"
#include "core/demoClass.h"

namespace dandrelle {

namespace {

// A language button's tag is its place in `kLanguages`.
constexpr int kBackdropTag = 1000;
constexpr int kCloseTag = 1001;

// Three columns and four rows give 12 places; a thirteenth language would make at() throw.
constexpr std::array<float, 3> kColumns{180, 380, 580};
constexpr std::array<float, 4> kRows{740, 570, 400, 240};

}  // namespace

bool LanguageSelection::init() {
    demoClass::ZUQPromotion_ShowHomeScreenPopup(false);
    openFlag_ = ModalFlag::raiseOn(*this, isMultiLanguagePopupOpen);
    demoClass::ZUQPromotion_HideMoreButton();
    logDebug("winSize.height====" + std::to_string(director().windowSize().height));

    addBackdrop();
    addButton("PopUp_Close.png", {675, 875}, kCloseTag);
    addLanguageButtons();
    return true;
}

// The backdrop is a button that does nothing, which keeps every touch from the screen below.
void LanguageSelection::addBackdrop() {
    const auto backdrop = addButton("Complete_PopupBg.png", kScreenCentre, kBackdropTag);
    scaleYOnTallScreen(*backdrop, 1.3F);
    // The box is a child of the backdrop, so on a tall screen the two factors multiply: 1.3 x 0.85
    // = 1.105.
    scaleYOnTallScreen(*createSprite(*backdrop, "PopUp_Box.png", backdrop->size().centre()), 0.85F);
}

void LanguageSelection::addLanguageButtons() {
    for (int item = 0; item < std::ssize(kLanguages); ++item) {
        // Item 4 takes column 4 % 3 = 1 and row 4 / 3 = 1, which is {380, 570}.
        const Vec2 position{kColumns.at(item % kColumns.size()), kRows.at(item / kColumns.size())};
        addButton(getFormatedString("Language_%d.png", item), position, item)->setScale(0.6F);
    }
}

Ptr<MenuItem> LanguageSelection::addButton(const std::string& picture, Vec2 position, int tag) {
    const auto menu = addChild(make<Menu>());
    menu->setPosition(position);
    return menu->addChild(make<MenuItem>(picture, picture, [this](MenuItem& item) { Button_TouchMethod(item); }), 0,
                          tag);
}

void LanguageSelection::Button_TouchMethod(const MenuItem& item) {
    if (item.tag() == kBackdropTag) return;
    TapSound();
    if (item.tag() == kCloseTag) {
        close();
    } else {
        choose(kLanguages.at(item.tag()).id);
    }
}

void LanguageSelection::close() {
    demoClass::ZUQPromotion_ShowMoreButton();
    // The map opens this popup too, and there isMainScreen is false, so the home popup stays away.
    if (isMainScreen) demoClass::ZUQPromotion_ShowHomeScreenPopup(true);
    removeFromParent();
}

void LanguageSelection::choose(int language) {
    // This path does not pass through close(), so the flag is lowered here, before the move to the
    // title screen.
    openFlag_->lower();
    LanguageID = language;
    store().setBool(keys::kHasChosenLanguage, true);
    store().setInt(keys::kChosenLanguage, LanguageID);
    store().flush();
    demoClass::My_LanguageCodeIs(LanguageID);
    scheduleOnce(&LanguageSelection::navigate, 0.1F);
}

void LanguageSelection::navigate() {
    switchToScreen(ScreenId::Title);
}

}  // namespace dandrelle
