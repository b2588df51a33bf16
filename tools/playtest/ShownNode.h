#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace dandrelle::playtest {

/// Something on the screen, as a player could describe it.
struct ShownNode {
    enum class Kind { Picture, Gauge, Text, Skeleton, Particles };

    Kind kind;
    /// The file that it shows, or its text.
    std::string name;
    /// In the design space of the whole window.
    engine::Rect box{};
    int opacity = 255;
    /// Of a gauge.
    float percent = 0;
    /// Of a skeleton: what it plays, and its slots with an alpha above 0.
    std::string animation{};
    std::vector<std::string> slots{};
};

/// In drawing order: each node that shows something, is visible, and has no scale of 0 on itself or above it.
std::vector<ShownNode> shownNodes(engine::Node& root);

}  // namespace dandrelle::playtest
