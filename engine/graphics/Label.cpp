/*
 * Measures text at once, but paints it only when it is first drawn in view. Changes to the text,
 * font size or box go through layOut(), which also updates the node's size; changes to alignment,
 * colours, outline or shadow only drop the painted texture, and the next draw makes a new one.
 */
#include "engine/graphics/Label.h"

#include "engine/graphics/Renderer.h"
#include "engine/graphics/Typesetter.h"

namespace engine {

Label::Label(std::string text, std::string font, float fontSize)
    : text_(std::move(text)), style_{.font = std::move(font), .fontSize = fontSize} {
    setAnchor({0.5f, 0.5f});
    layOut();
}

void Label::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    layOut();
}

void Label::setFontSize(float size) {
    style_.fontSize = size;
    layOut();
}

void Label::setBox(Size box) {
    style_.box = box;
    layOut();
}

void Label::setAlignment(TextAlign horizontal, TextAnchor vertical) {
    style_.horizontal = horizontal;
    style_.vertical = vertical;
    lettering_.reset();
}

void Label::setTextColor(Color color) {
    style_.color = color;
    lettering_.reset();
}

void Label::setOutline(Color color, float width) {
    style_.outlineColor = color;
    style_.outlineWidth = width;
    lettering_.reset();
}

void Label::setShadow(Color color, Vec2 offset) {
    style_.shadowColor = color;
    style_.shadowOffset = offset;
    lettering_.reset();
}

void Label::layOut() {
    textSize_ = typesetter::measure(text_, style_);
    setSize(style_.frameAround(textSize_));
    lettering_.reset();
}

void Label::draw(Renderer& renderer, const Transform& toWorld) {
    if (!lettering_) {
        // Generous, since the text may overflow its box on any side.
        const Vec2 slack = Vec2{textSize_.width, textSize_.height} + style_.outlineWidth;
        // With a text of 100 by 20, an outline of 2 and a box of 60 by 20, this reaches from -102
        // to 162 across and from -22 to 42 upwards.
        const Rect reach{-slack.x, -slack.y, size().width + 2 * slack.x, size().height + 2 * slack.y};
        // A label that is transparent or out of view stays unpainted and is tested again at the
        // next draw.
        if (opacity() == 0 || !renderer.isInView(toWorld.apply(reach))) return;

        auto [bitmap, box] = typesetter::paint(text_, style_);
        lettering_ = std::make_shared<Texture>(text_, std::move(bitmap));
        letteringBox_ = box;
    }
    renderer.drawPicture(lettering_, lettering_->whole(), letteringBox_, toWorld, Paint::of(*this));
}

}  // namespace engine
