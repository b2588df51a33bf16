/*
 * Plays animations on numbered tracks and turns their present times into a skeleton pose.
 * Advancing moves each track's time and brings in queued entries; sampling reads the tracks
 * without changing them. A change of animation freezes the pose of that moment, and later samples
 * fade from it to the new one. This blend is shared by all tracks.
 */
#include "engine/skeleton/Animator.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Adding up steps must not make an animation end one step late.
constexpr float kTimeTolerance = 1e-3f;

BonePose blended(const BonePose& from, const BonePose& to, float share) {
    // Takes the shorter way round, at most 180 degrees. From 350 to 10 the turn is 20, so a share
    // of 0.25 gives 10 - 20 * 0.75 = -5, the same direction as 355.
    const float turn = std::remainder(to.rotation - from.rotation, 360.f);
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share), to.rotation - turn * (1 - share),
            std::lerp(from.scaleX, to.scaleX, share), std::lerp(from.scaleY, to.scaleY, share)};
}

}  // namespace

void Animator::play(int track, Entry entry) {
    // Must come before the track is replaced, since it samples what the tracks show now.
    startBlend();
    tracks_[track] = {entry, 0, {}};
}

void Animator::enqueue(int track, Entry entry) {
    if (const auto running = tracks_.find(track); running != tracks_.end()) {
        running->second.queue.push_back(entry);
    } else {
        play(track, entry);
    }
}

std::optional<std::size_t> Animator::current(int track) const {
    const auto running = tracks_.find(track);
    if (running == tracks_.end()) return std::nullopt;
    return running->second.current.animation;
}

bool Animator::hasQueued(int track) const {
    const auto running = tracks_.find(track);
    return running != tracks_.end() && !running->second.queue.empty();
}

void Animator::advance(float seconds) {
    hasAdvanced_ = true;
    // Lowered before the tracks move, so a blend that a queued entry starts in this call keeps its
    // full length.
    blendLeft_ = std::max(blendLeft_ - seconds, 0.f);
    for (auto& [number, track] : tracks_) {
        advance(track, seconds);
    }
}

void Animator::advance(Track& track, float seconds) {
    track.time += seconds;
    const float duration = data_.animationInfos[track.current.animation].duration;
    if (track.time < duration - kTimeTolerance) return;

    const float beyond = std::max(track.time - duration, 0.f);
    // An animation that neither loops nor has a successor rests here, on its last pose. It also
    // lets `startBlend` freeze the end pose, not a time past it.
    track.time = duration;
    if (!track.queue.empty()) {
        startBlend();
        track.current = track.queue.front();
        track.queue.pop_front();
        track.time = beyond;
    } else if (track.current.loops && duration > 0) {
        // With a duration of 2, a time of 4.5 is 2.5 beyond the end and goes on at 0.5. A duration
        // of 0 is kept out, as `fmod` would give NaN.
        track.time = std::fmod(beyond, duration);
    }
}

void Animator::startBlend() {
    // A skeleton that has only just been made starts right in its animation.
    if (!hasAdvanced_) return;
    Pose present;
    // The sample includes a blend still under way, so interrupting one causes no jump.
    sample(present);
    blendFrom_ = std::move(present.bones);
    blendLeft_ = kBlendSeconds;
}

void Animator::sample(Pose& pose) const {
    pose.bones.resize(data_.bones.size());
    pose.regions.resize(data_.slots.size());
    // Starting from the set-up pose keeps bones and slots that no animation touches from holding
    // values of an earlier sample.
    std::ranges::transform(data_.bones, pose.bones.begin(), &SkeletonData::BoneSetup::pose);
    std::ranges::transform(data_.slots, pose.regions.begin(), &SkeletonData::SlotSetup::region);

    for (const auto& [number, track] : tracks_) {
        const Animation& animation = data_.animations[track.current.animation];
        for (const BoneCurve& curve : animation.curves) {
            // Where two tracks drive the same property, the one visited later wins.
            pose.bones[curve.bone].*curve.property = curve.valueAt(track.time);
        }
        for (const PictureSwap& swap : animation.swaps) {
            // Of the swaps whose time has come, the last in the list stays.
            if (swap.time <= track.time) pose.regions[swap.slot] = swap.region;
        }
    }
    if (blendLeft_ <= 0) return;
    for (std::size_t bone = 0; bone < pose.bones.size(); ++bone) {
        // The share of the new pose grows from 0 to 1: with a quarter of the blend left it is
        // 0.75. Regions are not blended and switch at once.
        pose.bones[bone] = blended(blendFrom_[bone], pose.bones[bone], 1 - blendLeft_ / kBlendSeconds);
    }
}

}  // namespace engine
