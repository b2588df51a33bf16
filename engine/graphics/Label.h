#pragma once

#include <string>

#include "engine/graphics/TextStyle.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// Plain UTF-8 text in any script, anchored at its centre. Without a box it has its text's size.
class Label : public Node {
public:
    /// `font` is a font file among the assets, with or without ".ttf"; any other name gets the stock font.
    Label(std::string text, std::string font, float fontSize);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    float fontSize() const { return style_.fontSize; }
    void setFontSize(float size);
    /// The label takes this size and its text wraps inside it.
    void setBox(Size box);
    void setAlignment(TextAlign horizontal, TextAnchor vertical = TextAnchor::Top);
    void setTextColor(Color color);
    /// Grows outwards and does not move the text.
    void setOutline(Color color, float width);
    void setShadow(Color color, Vec2 offset);
    /// The size of the text as it is laid out, whatever the box.
    Size textSize() const { return textSize_; }

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    void layOut();

    std::string text_;
    TextStyle style_;
    Size textSize_;
    /// Painted when it is first drawn.
    Ptr<Texture> lettering_;
    Rect letteringBox_;
};

}  // namespace engine
