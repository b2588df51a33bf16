/*
 * Shows one share of a picture by cutting the same strip from the source and the destination, so
 * that the picture is revealed rather than stretched. The node keeps the full picture's size at
 * any percentage.
 */
#include "engine/graphics/Gauge.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/Renderer.h"

namespace engine {

Gauge::Gauge(const std::string& picture, Fill fill) : texture_(textures().load(picture)), fill_(fill) {
    setAnchor({0.5f, 0.5f});
    setSize(texture_->size());
}

void Gauge::setPercent(float percent) {
    percent_ = std::isnan(percent) ? 0 : std::clamp(percent, 0.f, 100.f);
}

void Gauge::draw(Renderer& renderer, const Transform& toWorld) {
    const Size full = texture_->size();
    Rect box = texture_->whole();
    const bool horizontal = fill_ == Fill::FromLeft || fill_ == Fill::FromRight;
    (horizontal ? box.width : box.height) *= percent_ / 100;
    if (fill_ == Fill::FromRight) box.x = full.width - box.width;
    if (fill_ == Fill::FromTop) box.y = full.height - box.height;

    // Node space counts y upwards, the picture downwards. With a height of 100 filled to 30 from
    // the bottom, box.y is 0 and part.y is 70.
    const Rect part{box.x, full.height - box.y - box.height, box.width, box.height};
    renderer.drawPicture(texture_, part, box, toWorld, Paint::of(*this));
}

}  // namespace engine
