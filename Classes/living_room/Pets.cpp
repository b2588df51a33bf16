/*
 * Creates all four pets at once and shows the chosen one by visibility alone. Whether they are
 * awake or asleep is settled in init from Is_Sleep, because the two states use different
 * skeletons. The scheduled Animal_Expression keeps the hidden pets moving too, so a newly chosen
 * one is already animated.
 */
#include "living_room/Pets.h"

#include <array>

#include "core/Format.h"
#include "core/Globals.h"
#include "core/Keys.h"
#include "core/Skeletons.h"

namespace dandrelle {

namespace {

struct PetKind {
    std::string_view skeleton;
    float scale;
    Vec2 shadowAt;
    float shadowScale;
    float asleepScale;
    Vec2 asleepAt;
};

// The order is the numbering: choose(3) shows the dog at index 2, and stroke then plays Tap3.mp3.
constexpr std::array<PetKind, 4> kKinds{{
    {"Bunny1", 0.25F, {6, 30}, 1.8F, 0.6F, {589, 193}},
    {"cat", 0.5F, {6, 60}, 1, 0.6F, {632, 152}},
    {"Dog", 0.35F, {6, 30}, 1.8F, 0.7F, {611, 208}},
    {"Polar_Bear", 0.25F, {6, 30}, 1.8F, 0.65F, {611, 208}},
}};

constexpr Vec2 kAwakeAt{604, 190};
const AnimationNames kExpressions{"Idle_Left", "Idle_Right", "Idle_Eb", "Happy", "Idle_Down"};

Ptr<Skeleton> addAwake(Node& parent, const PetKind& kind) {
    auto pet = createSkeletonAnimation(parent, kind.skeleton, kind.scale, kAwakeAt, 0);
    pet->setAnimation(kTrack, "Idle", /*loop=*/true);
    addDropShadow(*pet, kind.shadowAt, kind.shadowScale);
    return pet;
}

Ptr<Skeleton> addAsleep(Node& parent, const PetKind& kind) {
    // The sleeping skeleton is named after the waking one, as in cat_sleep.
    auto pet = createSkeletonAnimation(parent, getFormatedString("%s_sleep", kind.skeleton), kind.asleepScale,
                                       kind.asleepAt, 0);
    pet->setAnimation(kTrack, "Sleep", /*loop=*/true);
    return pet;
}

}  // namespace

bool Pets::init() {
    asleep_ = Is_Sleep;
    for (const PetKind& kind : kKinds) {
        pets_.push_back(asleep_ ? addAsleep(*this, kind) : addAwake(*this, kind));
    }
    // Only after the loop, since choose indexes the filled list.
    choose(store().getInt(keys::kLivingPet));
    schedule(&Pets::Animal_Expression);
    return true;
}

void Pets::choose(int pet) {
    // Both 0 and 5 lead to pet 1, which keeps the index below within the list.
    chosen_ = pet >= 1 && pet <= std::ssize(pets_) ? pet : 1;
    for (const auto& each : pets_) {
        each->setVisible(each == pets_.at(chosen_ - 1));
    }
}

bool Pets::isTouched(const Touch& touch) const {
    return pets_.at(chosen_ - 1)->isHit(touch.location);
}

void Pets::stroke() {
    // Plays once; Animal_Expression takes care of the idling afterwards.
    pets_.at(chosen_ - 1)->setAnimation(kTrack, "Tap", /*loop=*/false);
    playSound(getFormatedString("Tap%d.mp3", chosen_));
}

void Pets::Animal_Expression() {
    for (const auto& pet : pets_) {
        if (!asleep_) {
            keepIdling(*pet, kExpressions);
        } else if (!pet->hasQueuedAnimation(kTrack)) {
            // Queued only when nothing is waiting, or the queue would grow with each call.
            queueAnimations(*pet, {"Sleep"});
        }
    }
}

}  // namespace dandrelle
