#pragma once

#include <string>

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/TextStyle.h"

/// Shapes, wraps and paints text. Lines are equally high in every script. A paragraph is written in the direction of
/// its first letter that has one, and its lines start on that side. Letters between an isolate (U+2066 to U+2068) and
/// its U+2069 do not count, so that a name set apart does not turn a sentence round; a paragraph with no other letter
/// runs from left to right.
namespace engine::typesetter {

struct Lettering {
    /// Empty when nothing shows.
    Bitmap bitmap;
    /// Where the bitmap belongs, counted from the bottom left of the text's frame.
    Rect box;
};

Size measure(const std::string& text, const TextStyle& style);
Lettering paint(const std::string& text, const TextStyle& style);

}  // namespace engine::typesetter
