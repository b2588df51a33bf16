#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {

enum class TextAlign { Left, Centre, Right };
enum class TextAnchor { Top, Middle, Bottom };

/// Plain UTF-8 text in any script, anchored at its centre. Without a box it has its text's size.
class Label : public Node {
public:
    /// `font` is a font file among the assets or a font's name, with or without ".ttf".
    Label(std::string text, std::string font, float fontSize);

    const std::string& text() const;
    void setText(std::string text);
    float fontSize() const;
    void setFontSize(float size);
    /// The label takes this size and its text wraps inside it.
    void setBox(Size box);
    void setAlignment(TextAlign horizontal, TextAnchor vertical = TextAnchor::Top);
    void setTextColor(Color color);
    /// Grows outwards and does not move the text.
    void setOutline(Color color, float width);
    void setShadow(Color color, Vec2 offset);
    /// The size of the text as it is laid out, whatever the box.
    Size textSize() const;
};

}  // namespace engine
