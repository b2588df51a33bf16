#include "engine/input/EditBox.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/NineSlice.h"
#include "engine/graphics/Renderer.h"
#include "engine/input/Dispatcher.h"

namespace engine {
namespace {

constexpr float kDefaultFontSize = 30;
constexpr float kTextShareOfWidth = 0.8f;
constexpr float kCaretWidth = 3;
constexpr float kCaretBlinkSeconds = 0.5f;
constexpr int kPlaceholderOpacity = 110;

class Caret final : public Node {
    void draw(Renderer& renderer, const Transform& toWorld) override {
        renderer.fillBox(contentBox(), toWorld, Paint::of(*this));
    }
};

bool beginsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

bool isControl(char byte) {
    return static_cast<unsigned char>(byte) < 0x20 || byte == 0x7F;
}

/// Judged by the first byte: these lead the Hebrew and the Arabic letters.
bool runsRightToLeft(const std::string& text) {
    const auto lead = static_cast<unsigned char>(text.empty() ? 0 : text.front());
    return lead >= 0xD7 && lead <= 0xDB;
}

void keepCharacters(std::string& text, int count) {
    const auto isOneTooMany = [&count](char byte) { return beginsCharacter(byte) && count-- <= 0; };
    text.erase(std::ranges::find_if(text, isOneTooMany), text.end());
}

}  // namespace

EditBox::EditBox(Size size, const std::string& backingPicture) {
    setSize(size);
    setAnchor({0.5f, 0.5f});
    addChild(make<NineSlice>(backingPicture, size), -1)->setPosition(size.centre());
    caret_ = addChild(make<Caret>(), kTextZOrder);
    caret_->setAnchor({0.5f, 0.5f});
    setFont("", kDefaultFontSize);
}

void EditBox::setText(std::string text) {
    text_ = std::move(text);
    keepCharacters(text_, maxLength_);
    layOut();
}

void EditBox::setPlaceholder(std::string text) {
    placeholder_ = std::move(text);
    layOut();
}

void EditBox::setFont(std::string name, float size) {
    if (label_) label_->removeFromParent();
    label_ = addChild(make<Label>("", std::move(name), size), kTextZOrder);
    layOut();
}

void EditBox::setFontColor(Color color) {
    color_ = color;
    layOut();
}

void EditBox::setMaxLength(int characters) {
    maxLength_ = characters;
    setText(text_);
}

void EditBox::openKeyboard() {
    if (isEditing()) return;
    if (const Ptr<EditBox> other = dispatcher().editedBox()) other->stopEditing();
    dispatcher().editedBox_ = std::static_pointer_cast<EditBox>(shared_from_this());
    editing_ = true;
    layOut();
    if (delegate_) delegate_->editBoxEditingDidBegin(*this);
}

void EditBox::closeKeyboard() {
    if (!isEditing()) return;
    stopEditing();
    if (delegate_) delegate_->editBoxEditingDidEnd(*this);
}

void EditBox::onExit() {
    Node::onExit();
    if (isEditing()) stopEditing();
}

void EditBox::stopEditing() {
    if (!isEditing()) return;
    dispatcher().editedBox_.reset();
    editing_ = false;
    layOut();
}

void EditBox::type(std::string text) {
    std::erase_if(text, isControl);
    edit(text_ + text);
}

void EditBox::eraseLastCharacter() {
    std::string text = text_;
    keepCharacters(text, static_cast<int>(std::ranges::count_if(text, beginsCharacter)) - 1);
    edit(std::move(text));
}

void EditBox::pressReturn() {
    closeKeyboard();
    if (delegate_) delegate_->editBoxReturn(*this);
}

void EditBox::edit(std::string text) {
    const std::string before = text_;
    setText(std::move(text));
    if (delegate_ && text_ != before) delegate_->editBoxTextChanged(*this, text_);
}

void EditBox::layOut() {
    label_->setText(text_.empty() ? placeholder_ : text_);
    label_->setTextColor(color_);
    label_->setOpacity(text_.empty() ? kPlaceholderOpacity : 255);
    label_->setPosition(size().centre());
    const float width = std::max(label_->textSize().width, 1.0f);
    const float scale = std::min(1.0f, size().width * kTextShareOfWidth / width);
    label_->setScale(scale);

    // It stands after the text, or before the placeholder.
    const float side = text_.empty() || runsRightToLeft(text_) ? -1 : 1;
    caret_->setPosition(size().centre() + Vec2{side * (width * scale / 2 + kCaretWidth), 0});
    caret_->setSize({kCaretWidth, label_->fontSize() * scale});
    caret_->setTint(color_);
    caret_->setVisible(editing_);
    caret_->stopAllActions();
    if (editing_) caret_->runAction(forever(delay(kCaretBlinkSeconds), hide(), delay(kCaretBlinkSeconds), show()));
}

}  // namespace engine
