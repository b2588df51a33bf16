#pragma once

#include <string>

#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A bar that shows a part of a picture, anchored at its centre. It starts empty.
class Gauge : public Node {
public:
    enum class Fill { FromLeft, FromRight, FromBottom, FromTop };

    Gauge(const std::string& picture, Fill fill);

    float percent() const { return percent_; }
    /// Clamped to 0..100; not a number counts as 0.
    void setPercent(float percent);
    std::string picture() const { return texture_->name(); }

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    Ptr<Texture> texture_;
    Fill fill_;
    float percent_ = 0;
};

}  // namespace engine
