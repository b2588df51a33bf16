#pragma once

// Making skeletons, showing their slots and keeping them animated. A slot that a skeleton lacks is skipped.
#include <vector>

#include "core/Common.h"
#include "core/Sounds.h"

namespace dandrelle {

/// A skeleton on the parent, in its set-up pose.
Ptr<Skeleton> createSkeletonAnimation(Node& parent, const std::string& skeletonFile, const std::string& atlasFile,
                                      float scale, Vec2 position, int zOrder);
/// The same from "name.json" and "name.atlas".
Ptr<Skeleton> createSkeletonAnimation(Node& parent, std::string_view name, float scale, Vec2 position, int zOrder);
/// A soft shadow under a skeleton's feet.
Ptr<Sprite> addDropShadow(Skeleton& skeleton, Vec2 position, float scale = 1);

void setSlotAlpha(Skeleton& skeleton, std::string_view slot, float alpha);
void ShowSlot(Skeleton& skeleton, std::string_view slot);
void HideSlot(Skeleton& skeleton, std::string_view slot);
/// Every slot whose name contains the part.
void ShowSlotSubStr(Skeleton& skeleton, std::string_view part);
void HideSlotSubStr(Skeleton& skeleton, std::string_view part);

/// In seconds; 0 when the skeleton has no animation of exactly that name.
float GetAnimationDuration(const Skeleton& skeleton, std::string_view animation);

using AnimationNames = std::vector<std::string_view>;

/// Queues the animations, each to play once.
void queueAnimations(Skeleton& skeleton, const AnimationNames& animations);
/// When nothing is queued, queues one of the list at random and then "Idle".
void keepIdling(Skeleton& skeleton, const AnimationNames& choices);

/// Speaks for a skeleton: each new animation brings the sound named after it, if there is one.
class AnimationVoice : public Voice {
public:
    /// Call once a step. The pattern takes the animation's name for its "%s".
    void follow(const Skeleton& skeleton, std::string_view pattern);

private:
    std::string Current_Animation;
};

}  // namespace dandrelle
