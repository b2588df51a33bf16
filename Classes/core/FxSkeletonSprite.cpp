/*
 * Keeps a picture in step with one bone of a skeleton. Creation hangs the sprite under the
 * skeleton and schedules its updates, attaching stores only the bone's name, and each update looks
 * the bone up by that name and copies its scale, rotation and position with the offsets applied.
 * The skeleton is held weakly, so the sprite does not keep its own parent alive. With no name
 * stored or the skeleton gone, the lookup gives null and the update changes nothing.
 */
#include "core/FxSkeletonSprite.h"

#include <algorithm>

namespace dandrelle {

Ptr<FxSkeletonSprite> FxSkeletonSprite::create(const std::string& picture, const Ptr<Skeleton>& skeleton) {
    if (picture.empty()) {
        logWarning("Invalid filename for sprite");
        return nullptr;
    }
    auto sprite = make<FxSkeletonSprite>(picture);
    // Checked before the sprite joins the skeleton, so a failed load leaves no child behind.
    if (!sprite->texture()->isValid()) return nullptr;
    sprite->skeleton_ = skeleton;
    sprite->scheduleUpdate();
    return skeleton->addChild(sprite);
}

Ptr<FxSkeletonSprite> FxSkeletonSprite::create(const std::string& picture, Rect part, const Ptr<Skeleton>& skeleton) {
    auto sprite = create(picture, skeleton);
    if (sprite) sprite->setTextureRect(part);
    return sprite;
}

void FxSkeletonSprite::AttachBone(std::string_view bone) {
    // Stored before the check because `GetBone` searches by this name. A miss clears it, which
    // also drops a bone attached earlier.
    boneName_ = bone;
    if (GetBone()) return;
    logWarning("Argument must be non-NULL, Can not find Bone");
    boneName_.clear();
}

void FxSkeletonSprite::AttachBone(std::string_view bone, float x, float y) {
    AttachBone(bone);
    offset_ = {x, y};
}

void FxSkeletonSprite::AttachBone(std::string_view bone, float x, float y, float scaleX, float scaleY, float rotation) {
    AttachBone(bone, x, y);
    offsetScale_ = {scaleX, scaleY};
    offsetRotation_ = rotation;
}

const Bone* FxSkeletonSprite::GetBone() const {
    const auto skeleton = skeleton_.lock();
    return skeleton && !boneName_.empty() ? skeleton->findBone(boneName_) : nullptr;
}

void FxSkeletonSprite::update(float /*seconds*/) {
    const Bone* bone = GetBone();
    if (!bone) return;
    if (followsScale_) {
        // The axes cross: a bone's x runs along its length, which is a picture's height.
        const Vec2 scale = bone->worldScale() + offsetScale_;
        setScale(scale.y, scale.x);
    }
    // The bone's angle is subtracted: an offset of 90 and a bone at 30 give 60.
    if (followsRotation_) setRotation(offsetRotation_ - bone->rotation);
    if (followsPosition_) setPosition(bone->worldPosition() + offset_);
}

void FxSkeletonSprite::ExcludedAnimationInList(const std::string& animation) {
    const auto skeleton = skeleton_.lock();
    if (!skeleton || std::ranges::count(skeleton->animations(), animation, &AnimationInfo::name) == 0) {
        logWarning("Invalid Animation Name");
    }
    excludedAnimations_.push_back(animation);
}

}  // namespace dandrelle
