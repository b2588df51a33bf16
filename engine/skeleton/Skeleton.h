#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class Animator;
class SkeletonData;
class Texture;
struct Pose;

struct Bone {
    std::string name;
    /// Against the parent bone, in degrees counter-clockwise.
    float rotation = 0;
    /// From the bone's space to the skeleton's.
    Transform world;

    Vec2 worldPosition() const { return {world.tx, world.ty}; }
    Vec2 worldScale() const;
};

struct Slot {
    std::string name;
    /// Belongs to the game; no animation touches it.
    float alpha = 1;
};

struct AnimationInfo {
    std::string name;
    float duration = 0;
};

/// An animated character. Its children count from its root, and its box covers the slots that show.
/// It advances with the per-frame updates, and has a valid pose from the start.
class Skeleton : public Node {
public:
    Skeleton(const std::string& skeletonFile, const std::string& atlasFile);
    explicit Skeleton(Ptr<const SkeletonData> data);
    ~Skeleton() override;

    const std::string& file() const;
    const Ptr<const SkeletonData>& data() const { return data_; }

    /// Replaces the track's animation and its queue. An unknown name is ignored.
    void setAnimation(int track, std::string_view name, bool loop);
    /// Queues one. It starts when the one before it ends, or at the end of that one's cycle if it loops.
    void addAnimation(int track, std::string_view name, bool loop);
    /// Empty when the track has none. The last one holds its final pose and stays current.
    std::string_view currentAnimation(int track) const;
    bool hasQueuedAnimation(int track) const;
    /// In the file's order.
    std::span<const AnimationInfo> animations() const;

    /// In drawing order.
    std::span<Slot> slots() { return slots_; }
    /// Null when there is none.
    Slot* findSlot(std::string_view name);
    void setSlotsToSetupPose();
    std::span<const Bone> bones() const;
    /// Null, and reported as missing, when there is none. A bone stays at its address as long as the skeleton lives.
    const Bone* findBone(std::string_view name) const;

    bool init() override;
    void update(float seconds) override;

protected:
    Rect contentBox() const override;
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    void poseChanged();
    void refreshPose() const;
    template <class Visit>
    void forEachShownSlot(Visit visit) const;

    Ptr<const SkeletonData> data_;
    Ptr<Texture> page_;
    std::unique_ptr<Animator> animator_;
    std::vector<Slot> slots_;

    // The pose is worked out only when it is asked for, or at every change once someone may hold on to a bone.
    std::unique_ptr<Pose> pose_;
    mutable std::vector<Bone> bones_;
    mutable bool poseIsStale_ = true;
    mutable bool bonesAreWatched_ = false;
};

}  // namespace engine
