/*
 * Turns the animator's pose into bone transforms in the skeleton's space, and draws the slots that
 * show with them. Setting or queueing an animation and advancing time only mark the pose stale;
 * the next drawing, box or bone query samples the animator and walks the bones from parent to
 * child. Once bones have been handed out, each such change refreshes them at once. The parsed data
 * is shared between skeletons, while the animator, slots and pose belong to each one.
 */
#include "engine/skeleton/Skeleton.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/graphics/Renderer.h"
#include "engine/skeleton/Animator.h"
#include "engine/storage/AssetCache.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

// The newline keeps the two names apart in the cache's key, so one skeleton file used with two
// atlases gives two entries.
Ptr<const SkeletonData> sharedData(const std::string& skeletonFile, const std::string& atlasFile) {
    return assetCache().get<SkeletonData>(skeletonFile + '\n' + atlasFile,
                                          [&] { return SkeletonData::load(skeletonFile, atlasFile); });
}

std::optional<std::size_t> find(const SkeletonData::Index& index, std::string_view name) {
    const auto entry = index.find(name);
    if (entry == index.end()) return std::nullopt;
    return entry->second;
}

// Scales first, then turns, then moves. At 90 degrees with a scaleX of 2, the bone's x axis
// becomes (0, 2).
Transform toParentBone(const BonePose& pose) {
    const float cosine = std::cos(glm::radians(pose.rotation));
    const float sine = std::sin(glm::radians(pose.rotation));
    return {cosine * pose.scaleX, sine * pose.scaleX, -sine * pose.scaleY, cosine * pose.scaleY, pose.x, pose.y};
}

}  // namespace

// Measures the lengths of the two transformed axes, so a mirrored bone with a negative scale still
// gives positive numbers.
Vec2 Bone::worldScale() const {
    return {std::hypot(world.a, world.b), std::hypot(world.c, world.d)};
}

Skeleton::Skeleton(const std::string& skeletonFile, const std::string& atlasFile)
    : Skeleton(sharedData(skeletonFile, atlasFile)) {}

Skeleton::Skeleton(Ptr<const SkeletonData> data)
    : data_(std::move(data)),
      page_(data_->page.empty() ? nullptr : textures().load(data_->page)),
      animator_(std::make_unique<Animator>(*data_)),
      slots_(data_->slots.size()),
      pose_(std::make_unique<Pose>()) {
    // The list is filled here only and keeps its size, so pointers to its bones stay good.
    for (const SkeletonData::BoneSetup& bone : data_->bones) {
        bones_.push_back({bone.name, 0, {}});
    }
    setSlotsToSetupPose();
}

// Stands here because the header only declares Animator and Pose, which must be complete types
// where their owning pointers delete them.
Skeleton::~Skeleton() = default;

bool Skeleton::init() {
    scheduleUpdate();
    return true;
}

const std::string& Skeleton::file() const {
    return data_->file;
}

void Skeleton::setAnimation(int track, std::string_view name, bool loop) {
    if (const auto animation = find(data_->animationIndex, name)) animator_->play(track, {*animation, loop});
    poseChanged();
}

void Skeleton::addAnimation(int track, std::string_view name, bool loop) {
    if (const auto animation = find(data_->animationIndex, name)) animator_->enqueue(track, {*animation, loop});
    poseChanged();
}

std::string_view Skeleton::currentAnimation(int track) const {
    const auto animation = animator_->current(track);
    return animation ? data_->animationInfos[*animation].name : std::string_view();
}

bool Skeleton::hasQueuedAnimation(int track) const {
    return animator_->hasQueued(track);
}

std::span<const AnimationInfo> Skeleton::animations() const {
    return data_->animationInfos;
}

Slot* Skeleton::findSlot(std::string_view name) {
    const auto slot = find(data_->slotIndex, name);
    return slot ? &slots_[*slot] : nullptr;
}

void Skeleton::setSlotsToSetupPose() {
    std::ranges::transform(data_->slots, slots_.begin(), &SkeletonData::SlotSetup::slot);
}

std::span<const Bone> Skeleton::bones() const {
    // The caller may read the span long after this call, so from now on poseChanged has to refresh
    // at once.
    bonesAreWatched_ = true;
    refreshPose();
    return bones_;
}

const Bone* Skeleton::findBone(std::string_view name) const {
    if (const auto bone = find(data_->boneIndex, name)) return &bones()[*bone];
    // A skeleton without any bones has been reported as a whole.
    if (!bones_.empty()) files().reportMissing(fmt::format("{}: {}", file(), name), "is not a bone of the skeleton");
    return nullptr;
}

void Skeleton::update(float seconds) {
    animator_->advance(seconds);
    poseChanged();
}

void Skeleton::poseChanged() {
    poseIsStale_ = true;
    if (bonesAreWatched_) refreshPose();
}

void Skeleton::refreshPose() const {
    if (!poseIsStale_) return;
    poseIsStale_ = false;
    animator_->sample(*pose_);
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        const Transform local = toParentBone(pose_->bones[i]);
        const auto parent = data_->bones[i].parent;
        bones_[i].rotation = pose_->bones[i].rotation;
        // Parents come before their children in the list, so the parent's transform already
        // belongs to this pose.
        bones_[i].world = parent ? bones_[*parent].world * local : local;
    }
}

template <class Visit>
void Skeleton::forEachShownSlot(Visit visit) const {
    refreshPose();
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const RegionIndex region = pose_->regions[i];
        // Tests whether there is an index, not its value: region 0 shows like any other.
        if (region && slots_[i].alpha > 0) visit(slots_[i], data_->regions[*region], bones_[data_->slots[i].bone]);
    }
}

Rect Skeleton::contentBox() const {
    Rect all;
    forEachShownSlot([&](const Slot& /*slot*/, const Region& region, const Bone& bone) {
        const Rect box = bone.world.apply(region.box);
        if (!box.empty()) all = all.empty() ? box : all.united(box);
    });
    return all;
}

void Skeleton::draw(Renderer& renderer, const Transform& toWorld) {
    const Paint own = Paint::of(*this);
    forEachShownSlot([&](const Slot& slot, const Region& region, const Bone& bone) {
        // A slot's alpha above 1 counts as 1: with 0.5 on the skeleton and 3 on the slot, the
        // picture gets 0.5.
        renderer.drawPicture(page_, region.part, region.box, toWorld * bone.world,
                             {own.tint, own.alpha * std::min(slot.alpha, 1.f)});
    });
}

}  // namespace engine
