#pragma once

#include <string>
#include <vector>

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
    const Ptr<Texture>& texture() const { return texture_; }
    /// The file's name; empty without a picture.
    std::string picture() const;

    bool isFlippedX() const { return flippedX_; }
    void setFlippedX(bool flipped) { flippedX_ = flipped; }

    /// Cuts the picture into a grid and displaces its points, given row by row from the bottom left.
    /// Without offsets the picture is flat again.
    void setWarp(int columns, std::vector<Vec2> offsets);

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    void drawWarped(Renderer& renderer, const Transform& toWorld) const;

    Ptr<Texture> texture_;
    Rect part_;
    bool flippedX_ = false;
    int warpColumns_ = 0;
    std::vector<Vec2> warpOffsets_;
};

}  // namespace engine
