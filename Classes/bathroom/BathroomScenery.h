#pragma once

#include "room/DecorationCategory.h"
#include "room/Scenery.h"

namespace dandrelle {

/// The shower is held by its head, near the picture's top right corner.
inline constexpr Vec2 kShowerAnchor{0.8F, 0.8F};

/// The little in which the bathroom and its tutorial differ.
struct BathroomLayout {
    float floorY;
    float floorStretch;
    float toyY;
    /// Whether the toy floats on the nearer water, or in it.
    bool toyOnTop;
    float tubFrontY;
    /// How long the water takes to lean, and how far it leans the second time.
    float leanSeconds;
    float secondLean;
};

/// Adds the room and the tub. The baby belongs between its halves, at z-order 2 or 3.
void addBathroom(Scenery& scenery, const BathroomLayout& layout);

/// The fixed parts beside the four tools.
struct ToolFittings {
    Ptr<Sprite> Towel_Rod;
    std::vector<Ptr<Sprite>> brushGlass;
};
/// Adds the tools in their places.
ToolFittings addToolHolders(Scenery& scenery);

/// The wall keeps the room's one busy time: the toy, her reactions and the sounds of rubbing wait for each other.
Node& busyTimer(const Scenery& scenery);
/// Squashes the toy if the touch is on it.
void touchBathToy(const Scenery& scenery, const Touch& touch);

const DecorationCategories& bathroomCategories();

}  // namespace dandrelle
