#pragma once

#include <memory>
#include <string>

#include "engine/scene/Geometry.h"

namespace engine {

/// A picture. Its size is known at once; its pixels are decoded when it is first drawn.
class Texture {
public:
    const std::string& name() const;
    Size size() const;
    /// False for a missing or damaged file, which has no size and draws nothing.
    bool isValid() const;
};

/// Shares pictures by name, and drops those that no node uses once it passes its budget.
class TextureCache {
public:
    std::shared_ptr<Texture> load(const std::string& name);
    void removeUnused();
};

TextureCache& textures();

}  // namespace engine
