/*
 * Builds skeletons from a pair of files, shows or hides their slots through alpha, and animates
 * them on the single track kTrack. Slots are found either by exact name or by a part of it.
 * keepIdling and AnimationVoice::follow are made for repeated calls: one refills the queue once it
 * has run out, the other acts only when the name of the current animation has changed.
 */
#include "core/Skeletons.h"

#include <algorithm>

#include "core/Drawing.h"
#include "core/Format.h"
#include "core/Random.h"

namespace dandrelle {

namespace {

// The part may stand anywhere in the name and its case counts: "eye" reaches "left_eye" and
// "eyelid" but not "Eye". An empty part matches every slot.
void setGroupAlpha(Skeleton& skeleton, std::string_view part, float alpha) {
    for (Slot& slot : skeleton.slots()) {
        if (slot.name.find(part) != std::string::npos) slot.alpha = alpha;
    }
}

}  // namespace

Ptr<Skeleton> createSkeletonAnimation(Node& parent, const std::string& skeletonFile, const std::string& atlasFile,
                                      float scale, Vec2 position, int zOrder) {
    auto skeleton = make<Skeleton>(skeletonFile, atlasFile);
    skeleton->setScale(scale);
    skeleton->setPosition(position);
    return parent.addChild(skeleton, zOrder);
}

Ptr<Skeleton> createSkeletonAnimation(Node& parent, std::string_view name, float scale, Vec2 position, int zOrder) {
    return createSkeletonAnimation(parent, getFormatedString("%s.json", name), getFormatedString("%s.atlas", name),
                                   scale, position, zOrder);
}

Ptr<Sprite> addDropShadow(Skeleton& skeleton, Vec2 position, float scale) {
    // As a child of the skeleton the shadow moves and scales with it, so the position is in the
    // skeleton's own space.
    auto shadow = createSprite(skeleton, "DropShadow.png", position, -1);
    shadow->setScale(scale);
    return shadow;
}

void setSlotAlpha(Skeleton& skeleton, std::string_view slot, float alpha) {
    if (Slot* found = skeleton.findSlot(slot)) found->alpha = alpha;
}

void ShowSlot(Skeleton& skeleton, std::string_view slot) {
    setSlotAlpha(skeleton, slot, 1);
}

void HideSlot(Skeleton& skeleton, std::string_view slot) {
    setSlotAlpha(skeleton, slot, 0);
}

void ShowSlotSubStr(Skeleton& skeleton, std::string_view part) {
    setGroupAlpha(skeleton, part, 1);
}

void HideSlotSubStr(Skeleton& skeleton, std::string_view part) {
    setGroupAlpha(skeleton, part, 0);
}

float GetAnimationDuration(const Skeleton& skeleton, std::string_view animation) {
    const auto all = skeleton.animations();
    const auto found = std::ranges::find(all, animation, &AnimationInfo::name);
    return found == all.end() ? 0 : found->duration;
}

void queueAnimations(Skeleton& skeleton, const AnimationNames& animations) {
    for (const std::string_view animation : animations) {
        // No entry loops, so the queue can run out and keepIdling can add to it again.
        skeleton.addAnimation(kTrack, animation, /*loop=*/false);
    }
}

void keepIdling(Skeleton& skeleton, const AnimationNames& choices) {
    // The list must not be empty, because randomOf would then take a remainder by zero. A choice
    // of "Wave" queues "Wave" and then "Idle".
    if (!skeleton.hasQueuedAnimation(kTrack)) queueAnimations(skeleton, {randomOf(choices), "Idle"});
}

void AnimationVoice::follow(const Skeleton& skeleton, std::string_view pattern) {
    const std::string_view animation = skeleton.currentAnimation(kTrack);
    // The name is remembered even when it has no sound, so the file is looked up once for each
    // change and not at each step. An animation that follows itself is not voiced again.
    if (animation == Current_Animation) return;
    Current_Animation = animation;
    const std::string file = getFormatedString(pattern, animation);
    if (files().exists(file)) sayOver(file);
}

}  // namespace dandrelle
