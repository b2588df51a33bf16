#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/skeleton/Skeleton.h"

namespace engine {

/// A bone's place against its parent. Rotation is in degrees counter-clockwise.
struct BonePose {
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
};

/// A picture on the atlas page.
struct Region {
    /// In pixels from the page's top left.
    Rect part;
    /// In the space of its slot's bone.
    Rect box;
};

/// An index into the regions, or none for a slot that shows nothing.
using RegionIndex = std::optional<std::size_t>;

/// How one number of one bone changes. Before the first key and after the last, their values hold.
struct BoneCurve {
    enum class Easing { Smooth, Linear, Step };
    struct Key {
        float time = 0;
        /// With the set-up pose already counted in.
        float value = 0;
        /// Towards the next key.
        Easing easing = Easing::Smooth;
    };

    std::size_t bone = 0;
    float BonePose::*property = nullptr;
    /// In order of time; never empty.
    std::vector<Key> keys;

    float valueAt(float time) const;
};

/// From this time on, the slot shows this region.
struct PictureSwap {
    float time = 0;
    std::size_t slot = 0;
    RegionIndex region;
};

struct Animation {
    std::vector<BoneCurve> curves;
    /// Those of one slot are in order of time.
    std::vector<PictureSwap> swaps;
};

/// Bones, slots and animations as loaded, shared by every skeleton of one file.
class SkeletonData {
public:
    struct BoneSetup {
        std::string name;
        /// Parents come before their children.
        std::optional<std::size_t> parent;
        BonePose pose;
    };
    struct SlotSetup {
        Slot slot;
        std::size_t bone = 0;
        RegionIndex region;
    };
    using Index = std::map<std::string, std::size_t, std::less<>>;

    /// A missing or damaged file gives a warning. Without its atlas a skeleton moves but shows nothing.
    static SkeletonData load(const std::string& skeletonFile, const std::string& atlasFile);

    std::string file;
    /// The atlas's picture; empty without one.
    std::string page;
    std::vector<Region> regions;
    std::vector<BoneSetup> bones;
    std::vector<SlotSetup> slots;
    /// These two run in parallel.
    std::vector<AnimationInfo> animationInfos;
    std::vector<Animation> animations;
    Index boneIndex;
    Index slotIndex;
    Index animationIndex;
};

}  // namespace engine
