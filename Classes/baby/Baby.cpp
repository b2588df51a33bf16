/*
 * Builds the skeleton of one growth stage and plays animations on a single track of it. The stage
 * is set at construction and selects the skeleton files, the slots to hide and the dirt, so
 * showing another stage takes another Baby.
 */
#include "baby/Baby.h"

#include "core/Format.h"

namespace dandrelle {

namespace {

using SlotNames = std::vector<std::string_view>;

// The order is newborn, toddler, girl. A toddler loads baby_2.json and baby_2.atlas.
constexpr ByStage<std::string_view> kSkeletons{"Baby_Front done", "baby_2", "Girl"};

const ByStage<SlotNames> kOptionalGroups{
    .newborn = {"Tool", "Object", "Buuble", "Diper"},
    .toddler = {"Dress_Up", "Object", "Shoes", "Bubble"},
    .girl = {"Dress_Up", "Object", "Shoes", "Bubble"},
};

const ByStage<SlotNames> kDirt{
    .newborn = {"Tool/Body_Dirt"},
    .toddler = {"Dirt_Body", "R_H_Dirt", "Face_Dirt_R", "L_H_Dirt", "Face_Dirt_L2", "Face_Dirt_L"},
    .girl = {"Dirt_Body", "R_H_Dirt", "Face_Dirt_R", "Face_Dirt_R2", "L_H_Dirt2", "Face_Dirt_L"},
};

}  // namespace

Baby::Baby(Stage stage)
    : Skeleton(getFormatedString("%s.json", kSkeletons[stage]), getFormatedString("%s.atlas", kSkeletons[stage])),
      stage_(stage) {
    // This reads stage_ and the loaded slots, so it has to wait until both initializers are
    // through.
    hideExtras();
}

Ptr<Baby> Baby::addTo(Node& screen, Stage stage, const BabyPlace& place) {
    auto baby = screen.addChild(make<Baby>(stage), place.z);
    baby->setPosition(place.at);
    baby->setScale(place.scale);
    return baby;
}

void Baby::hideExtras() {
    for (const std::string_view group : kOptionalGroups[stage_]) {
        HideSlotSubStr(*this, group);
    }
    HideSlot(*this, "Teeth_Dirt");
    if (stage_ == Stage::Newborn) HideSlot(*this, "hair_front");
    setDirty(false);
}

// The length returned is that of this animation alone, which lets a caller time what follows it.
float Baby::play(std::string_view animation) {
    setAnimation(kTrack, animation, /*loop=*/false);
    return GetAnimationDuration(*this, animation);
}

void Baby::loop(std::string_view animation) {
    setAnimation(kTrack, animation, /*loop=*/true);
}

bool Baby::isPlaying(std::string_view animation) const {
    return currentAnimation(kTrack) == animation;
}

void Baby::setDirty(bool dirty) {
    // The slot names differ between the skeletons, so the list must come from her own stage.
    for (const std::string_view slot : kDirt[stage_]) {
        setSlotAlpha(*this, slot, dirty ? 1 : 0);
    }
}

}  // namespace dandrelle
