#pragma once

#include <vector>

#include "core/Common.h"

namespace dandrelle {

/// A picture glued to one bone of a skeleton, as that skeleton's child. Offsets are added, never multiplied.
class FxSkeletonSprite : public Sprite {
public:
    using Sprite::Sprite;

    /// Null when the picture cannot be loaded.
    static Ptr<FxSkeletonSprite> create(const std::string& picture, const Ptr<Skeleton>& skeleton);

    /// Follows the bone from now on, with the offsets as they are. An unknown bone leaves the sprite unattached.
    void AttachBone(std::string_view bone);
    void AttachBone(std::string_view bone, float x, float y);
    void AttachBone(std::string_view bone, float x, float y, float scaleX, float scaleY, float rotation);
    void CanUpdateScaling(bool follows) { followsScale_ = follows; }

    void update(float seconds) override;

    // Not used by any screen.
    static Ptr<FxSkeletonSprite> create(const std::string& picture, Rect part, const Ptr<Skeleton>& skeleton);
    static Ptr<FxSkeletonSprite> create() { return make<FxSkeletonSprite>(); }
    void CanUpdateRotation(bool follows) { followsRotation_ = follows; }
    void CanUpdatePosition(bool follows) { followsPosition_ = follows; }
    void SetOffsetPosition(float x, float y) { offset_ = {x, y}; }
    void SetOffsetRotation(float degrees) { offsetRotation_ = degrees; }
    void SetOffsetScaleX(float scale) { offsetScale_.x = scale; }
    void SetOffsetScaleY(float scale) { offsetScale_.y = scale; }
    float GetOffsetX() const { return offset_.x; }
    float GetOffsetY() const { return offset_.y; }
    float GetOffsetRotation() const { return offsetRotation_; }
    float GetOffsetScaleX() const { return offsetScale_.x; }
    float GetOffsetScaleY() const { return offsetScale_.y; }
    bool GetAttachedScaling() const { return followsScale_; }
    bool GetAttachedRotation() const { return followsRotation_; }
    bool GetAttachedPosition() const { return followsPosition_; }
    const Bone* GetBone() const;
    Ptr<Skeleton> getSkeletonNode() const { return skeleton_.lock(); }
    // These three are kept for the caller and change nothing.
    void SetForcedVisibility(bool forced) { forcedVisibility_ = forced; }
    bool GetForcedVisibility() const { return forcedVisibility_; }
    void SetTrack(int track) { track_ = track; }
    int GetTrack() const { return track_; }
    void ExcludedAnimationInList(const std::string& animation);

private:
    std::weak_ptr<Skeleton> skeleton_;
    std::string boneName_;
    Vec2 offset_{};
    Vec2 offsetScale_{};
    float offsetRotation_ = 0;
    bool followsScale_ = true;
    bool followsRotation_ = true;
    bool followsPosition_ = true;
    bool forcedVisibility_ = false;
    int track_ = 0;
    std::vector<std::string> excludedAnimations_;
};

}  // namespace dandrelle
