#pragma once

#include <string>

#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture cut into thirds each way and stretched to the node's size with its corners intact.
/// Anchored at its centre.
class NineSlice : public Node {
public:
    NineSlice(const std::string& picture, Size size);

    std::string picture() const { return texture_->name(); }

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    Ptr<Texture> texture_;
};

}  // namespace engine
