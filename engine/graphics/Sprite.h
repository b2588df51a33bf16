#pragma once

#include <string>

#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node that shows a picture, anchored at its centre.
class Sprite : public Node {
public:
    Sprite();
    explicit Sprite(const std::string& picture);
    explicit Sprite(Ptr<Texture> texture);

    /// The sprite takes the new picture's size.
    void setPicture(const std::string& picture);
    void setTexture(Ptr<Texture> texture);
    /// Shows only a part, given in pixels from the picture's top left.
    void setTextureRect(Rect part);
    const Ptr<Texture>& texture() const;
    /// The file's name; empty without a picture.
    std::string picture() const;

    bool isFlippedX() const;
    void setFlippedX(bool flipped);
};

}  // namespace engine
