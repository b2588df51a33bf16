#pragma once

// What every screen builds its scene with.
#include <vector>

#include "core/Common.h"

namespace dandrelle {

/// The window's size against the design space. Launch fixes the window to that space, so while the game runs both are
/// 1, and screens give their positions in design units as they stand.
float POSX();
float POSY();
float meanDesignScale();

/// A sprite on the parent. On a layer it takes the design scale.
Ptr<Sprite> createSprite(Node& parent, std::string_view picture, Vec2 position, int zOrder = 0);
Ptr<Sprite> createSprite(Node& parent, Ptr<Texture> texture, Vec2 position, int zOrder = 0);
/// A bar on the parent, at the given percentage.
Ptr<Gauge> createGauge(Node& parent, std::string_view picture, Gauge::Fill fill, Vec2 position, float percent = 0);
/// A label without a box, at z-order 1, anchored a little above its centre.
Ptr<Label> createLabelSystem(Node& parent, std::string text, std::string font, Vec2 position, float fontSize,
                             Color color, int tag = Node::kNoTag);
/// White lettering with a purple outline, shrunk to the width.
Ptr<Label> createHeadline(Node& parent, std::string text, Vec2 position, float fontSize, float width, int zOrder);
inline constexpr Color kHeadlineOutline{178, 54, 246};

Ptr<ParticleSystem> AddParticle(Node& parent, std::string_view file, Vec2 position, bool stopAtOnce,
                                bool removeWhenDone, int zOrder);
/// A running system that stays.
Ptr<ParticleSystem> AddParticle(Node& parent, std::string_view file, Vec2 position, int zOrder);

/// Sets the vertical scale on a tall screen. Screens squeeze themselves with it and stretch their backdrops back.
void scaleYOnTallScreen(Node& node, float scaleY);
/// The squeeze that cancels the stretch of the design space over a tall screen.
inline constexpr float kTallScreenSqueeze = 0.8F;

/// The answer to a touch: a short swell that ends at the design scale.
void TapEffect(Node& node);
/// Swells to `peak` and settles at `rest`, taking `seconds` each way.
ActionPtr swell(float seconds, float peak, float rest);
/// Blinks after every pause, without end: "you can pick me up".
ActionPtr blinkEvery(float pause);
/// Sways without end: "this is the chosen one".
ActionPtr sway();
/// Stops the pictures, and sets them upright at their full size.
void calm(const std::vector<Ptr<Sprite>>& pictures);
/// Keeps a node busy. Screens use such nodes as timers, and ignore taps while they run.
void keepBusy(Node& node, float seconds);
/// Marks a picture as tapped, and arms it again after the given time.
void latchFor(Node& node, float seconds);

}  // namespace dandrelle
