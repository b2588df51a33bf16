#pragma once

// Helpers that no screen uses yet. One that finds a use moves to the file of its kind.
#include "core/Common.h"
#include "engine/input/Menu.h"

namespace dandrelle {

// Skeletons
/// Whether the animation is the current one of track 0.
bool CompareRunningAnimation(const Skeleton& skeleton, std::string_view animation);
void PrintAllAnimation(const Skeleton& skeleton);
void PrintAllSlots(Skeleton& skeleton);
void PrintAllBones(const Skeleton& skeleton);
void PrintAllBonesPosition(const Skeleton& skeleton);
/// An animation with "tap" in its name, or "NOTFOUND". The skeleton's tag records which of them it was.
std::string GetRandomTapAnimation(Skeleton& skeleton);
/// Shares loaded data, and loops "Idle" on track 0.
Ptr<Skeleton> createSkeletonAnimationWithData(Node& parent, Ptr<const SkeletonData> data, float scale, Vec2 position,
                                              int zOrder);

// Building
/// Uses the tall-screen picture, when there is one, on a tall screen.
Ptr<Sprite> createBackground(Node& parent, std::string_view picture, std::string_view tallPicture);
Ptr<MenuItem> createButton(Node& parent, const std::string& normalPicture, const std::string& selectedPicture,
                           MenuItem::Callback chosen, Vec2 position);
Ptr<Label> createLabel(Node& parent, std::string text, std::string fontFile, Vec2 position, float fontSize, Color color,
                       int tag);
/// A plainer overlay than `LoadingScreen`, which can be taken away again.
void AddLoadingScreen(Node& node);
void RemoveLoadingScreen(Node& node);

// Motion
/// Pulses about the node's own scale, without end.
void ScaleInOutEffect(Node& node, float wait);
/// Pulses about the design scale, without end.
void ScaleInOutEffect(Node& node);
void ScaleInOutEffectOnce(Node& node);
void MoveToPositionEffect(Node& node, Vec2 position, float wait);
/// Sends the tool home, parks it, and shows its holder.
void ToolBackToPositionEffect(Node& tool, const Ptr<Node>& holder, Vec2 position, float wait);
/// Whether a point in the reference's space lies in the node's box.
bool isObjectIntersect(Vec2 point, const Node& node, const Node& reference);

// Stored counters
void IncrementItem(std::string_view key);
void DecrementItem(std::string_view key);
int GetValueForKey(std::string_view key);

// Sounds
void PopupOpenSound();
void PopupCloseSound();
void PutSound();
void ToolEntrySound();
void PlaySparkle();

}  // namespace dandrelle
