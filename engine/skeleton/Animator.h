#pragma once

#include <deque>
#include <map>
#include <vector>

#include "engine/skeleton/SkeletonData.h"

namespace engine {

/// What each bone and slot of a skeleton does at one moment.
struct Pose {
    std::vector<BonePose> bones;
    std::vector<RegionIndex> regions;
};

/// Plays queues of animations on tracks, a higher track over a lower one. Advancing only keeps time; the pose is
/// worked out on demand.
class Animator {
public:
    struct Entry {
        std::size_t animation = 0;
        bool loops = false;
    };

    explicit Animator(const SkeletonData& data) : data_(data) {}

    void play(int track, Entry entry);
    void enqueue(int track, Entry entry);
    std::optional<std::size_t> current(int track) const;
    bool hasQueued(int track) const;

    void advance(float seconds);
    void sample(Pose& pose) const;

private:
    static constexpr float kBlendSeconds = 0.15f;

    struct Track {
        Entry current;
        float time = 0;
        std::deque<Entry> queue;
    };

    void advance(Track& track, float seconds);
    /// Has whatever comes next grow out of the present pose.
    void startBlend();

    const SkeletonData& data_;
    std::map<int, Track> tracks_;
    std::vector<BonePose> blendFrom_;
    float blendLeft_ = 0;
    bool hasAdvanced_ = false;
};

}  // namespace engine
