#pragma once

#include <string>

#include "engine/scene/Geometry.h"

namespace engine {

/// Where a line stands in its box: a line starts on the side that its paragraph is written from, the right in Arabic.
enum class TextAlign { Start, Centre, End };
enum class TextAnchor { Top, Middle, Bottom };

/// How a text is set.
struct TextStyle {
    std::string font{};
    float fontSize = 0;
    /// A side of 0 follows the text.
    Size box{};
    TextAlign horizontal = TextAlign::Start;
    TextAnchor vertical = TextAnchor::Top;
    Color color = kWhite;
    Color outlineColor = kBlack;
    float outlineWidth = 0;
    Color shadowColor{0, 0, 0, 0};
    Vec2 shadowOffset{};

    /// The size of a label whose text has this size.
    Size frameAround(Size text) const {
        return {box.width > 0 ? box.width : text.width, box.height > 0 ? box.height : text.height};
    }
};

}  // namespace engine
