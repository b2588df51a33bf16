#include "engine/input/EditBox.h"

#include <pango/pango.h>

#include <algorithm>
#include <vector>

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

/// Of no script, as emoji, digits and punctuation are.
bool isSymbol(gunichar character) {
    return g_unichar_get_script(character) == G_UNICODE_SCRIPT_COMMON;
}

/// A place between two pieces of a text, where it may be cut.
struct Cut {
    std::size_t byte;
    /// Before it.
    int characters;
};

/// Where the text may be cut: after every character of a word, as a keyboard's backspace takes them, but only around a
/// whole emoji, so that none loses its skin tone, its joined parts, half its flag, its keycap or its presentation
/// selector. Pango knows where each cluster of characters ends; one that begins with a character of no script is a
/// symbol, and an emoji is one. The last cut is the text's end.
std::vector<Cut> cutsIn(const std::string& text) {
    std::vector<Cut> cuts{{0, 0}};
    const auto size = static_cast<int>(text.size());
    if (!g_utf8_validate(text.data(), size, nullptr)) {
        for (std::size_t byte = 1; byte <= text.size(); ++byte) {
            if (byte == text.size() || beginsCharacter(text[byte])) cuts.push_back({byte, cuts.back().characters + 1});
        }
        return cuts;
    }
    const auto characters = static_cast<int>(g_utf8_strlen(text.data(), size));
    std::vector<PangoLogAttr> boundaries(static_cast<std::size_t>(characters) + 1);
    pango_get_log_attrs(text.data(), size, -1, pango_language_get_default(), boundaries.data(),
                        static_cast<int>(boundaries.size()));
    bool inSymbol = false;
    int character = 0;
    for (const char* at = text.data(); at < text.data() + text.size(); ++character) {
        const gunichar letter = g_utf8_get_char(at);
        at = g_utf8_next_char(at);
        if (boundaries[character].is_cursor_position) inSymbol = isSymbol(letter);
        if (!inSymbol || boundaries[character + 1].is_cursor_position) {
            cuts.push_back({static_cast<std::size_t>(at - text.data()), character + 1});
        }
    }
    return cuts;
}

bool isControl(char byte) {
    return static_cast<unsigned char>(byte) < 0x20 || byte == 0x7F;
}

/// Judged by the first byte: these lead the Hebrew and the Arabic letters.
bool runsRightToLeft(const std::string& text) {
    const auto lead = static_cast<unsigned char>(text.empty() ? 0 : text.front());
    return lead >= 0xD7 && lead <= 0xDB;
}

/// Leaves out whole what does not fit whole.
void keepCharacters(std::string& text, int count) {
    std::size_t kept = 0;
    for (const Cut& cut : cutsIn(text)) {
        if (cut.characters > count) break;
        kept = cut.byte;
    }
    text.resize(kept);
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
    // A tone, a joiner or a selector may come as a keystroke of its own and grow the emoji before it past the limit.
    // Cut whole, that emoji would go with it; the keystroke is left out instead, and what the box showed stays.
    std::string typed = text_ + text;
    keepCharacters(typed, maxLength_);
    if (typed.size() > text_.size()) edit(std::move(typed));
}

void EditBox::eraseLastCharacter() {
    const std::vector<Cut> cuts = cutsIn(text_);
    if (cuts.size() > 1) edit(text_.substr(0, cuts.end()[-2].byte));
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
