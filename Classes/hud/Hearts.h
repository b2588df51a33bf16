#pragma once

// The hearts that care earns. They lie on the HUD, tagged with their number, and follow the player from room to room
// through `Heart_Count` and `heart_pos`.
#include "core/Common.h"

namespace dandrelle {

inline constexpr const char* kHeartPicture = "heart_progress_2.png";
inline constexpr Vec2 kHeartFall{0, -170};

enum class HeartPulse { Endless, None };

/// A heart that falls from the given height, somewhere in front of the baby.
Ptr<Sprite> dropHeart(Node& parent, float y, int zOrder, HeartPulse pulse = HeartPulse::Endless);
/// The answer of a heart to its tap.
ActionPtr heartBeat();
/// Latches a tapped heart, and lets it fly away and vanish.
void flyHeart(Node& heart, Vec2 target);

/// Drops the next numbered heart, unless the table is full.
void addNumberedHeart(Node& hud, float y, int zOrder, HeartPulse pulse);
/// Lays the hearts of earlier screens out on a new HUD.
void restoreHearts(Node& hud);
/// Sends the newest heart under the point off to the heart bar. False when there is none.
bool collectHeartAt(Node& hud, Vec2 point);
void removeHearts(Node& hud);

}  // namespace dandrelle
