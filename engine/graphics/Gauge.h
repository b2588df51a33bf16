#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {

/// A bar that shows a part of a picture, anchored at its centre. It starts empty.
class Gauge : public Node {
public:
    enum class Fill { FromLeft, FromRight, FromBottom, FromTop };

    Gauge(const std::string& picture, Fill fill);

    float percent() const;
    /// Clamped to 0..100; not a number counts as 0.
    void setPercent(float percent);
    std::string picture() const;
};

}  // namespace engine
