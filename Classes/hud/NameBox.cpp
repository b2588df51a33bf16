/*
 * Lets the player edit the stored name and writes the result to UserName and the store. When the
 * keyboard closes, the name is taken, the box slides away and named_ is called; confirm takes the
 * name but leaves the sliding to its caller, and dismiss takes it only if typing was under way.
 * All three clear open_, after which OpenKeyboard does nothing.
 */
#include "hud/NameBox.h"

#include "core/Drawing.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/Keys.h"
#include "core/Progress.h"

namespace dandrelle {

namespace {

constexpr int kMaxNameLength = 16;

}  // namespace

NameBox::NameBox(std::function<void()> named) : EditBox({350, 250}, "EditName.png"), named_(std::move(named)) {}

Ptr<NameBox> NameBox::addTo(Node& screen, std::function<void()> named) {
    return screen.addChild(make<NameBox>(std::move(named)), 51);
}

bool NameBox::init() {
    if (!EditBox::init()) return false;
    setPosition({382, 530});
    setFont("GROBOLD", 30);
    setFontColor(kBlack);
    setPlaceholder("input here");
    setMaxLength(kMaxNameLength);
    setText(store().getString(keys::kBabyName));
    logDebug(getFormatedString("default=%s", text()));
    setDelegate(this);
    addDecoration();
    return true;
}

void NameBox::addDecoration() {
    createSprite(*this, "Complete_PopupBg.png", {175, 138}, -1)->setScaleY(1.5F);
    createSprite(*this, "EditNameMain.png", {189, 124}, -1);
    closeButton_ = createSprite(*this, "fruitview_close.png", {-30, 228}, 1);

    auto title = addChild(make<Label>("Name Your Baby?", "Arial Black", 20), 1);
    title->setPosition({206, 118});
    title->setBox({300, 200});
    title->setTextColor({254, 252, 138});
    title->setOutline({255, 0, 255}, 2);
}

void NameBox::OpenKeyboard() {
    if (open_) openKeyboard();
}

void NameBox::confirm() {
    closeButton_->runAction(swell(0.2F, 0.7F, 0.6F));
    stopTyping();
    takeName();
}

void NameBox::slideAway() {
    runAction(sequence(delay(0.2F), moveBy(0.5F, {1500, 0})));
}

void NameBox::dismiss() {
    // A name still being typed is hers, as when the keyboard closes.
    const bool typing = isEditing();
    // Whether she was typing has to be read before this call ends the editing.
    stopTyping();
    if (typing) takeName();
    setVisible(false);
}

void NameBox::editBoxEditingDidEnd(EditBox& /*box*/) {
    // Cleared first, so that the owner already finds the box closed when named_ runs.
    open_ = false;
    takeName();
    slideAway();
    named_();
}

void NameBox::stopTyping() {
    open_ = false;
    stopEditing();
}

void NameBox::takeName() {
    for (int i = 1; i <= kBabyNameIndex; ++i) {
        // An empty field keeps the stored name of each entry instead of blanking it.
        UserName.at(i) = text().empty() ? storedName(i) : text();
    }
    // Read after the loop, so the store gets the name just taken.
    store().setString(keys::kBabyName, babyName());
    logDebug(getFormatedString("username4=%s", babyName()));
}

}  // namespace dandrelle
