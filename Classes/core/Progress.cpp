/*
 * Copies saved progress into globals and clamps the numbers on the way in. The load functions
 * leave the store as it is, so a value out of range is corrected again at the next load. Stage and
 * growth steps belong together: storeGrowth derives the steps from the stage and writes both.
 */
#include "core/Progress.h"

#include <algorithm>

#include "core/Format.h"
#include "core/Globals.h"
#include "core/Keys.h"

namespace dandrelle {

namespace {

int growthStepsOf(Stage stage) {
    return number(stage) - number(Stage::Newborn);
}

}  // namespace

Stage stageAt(int level) {
    // Levels up to 9 give Newborn, 10 to 19 Toddler, and 20 upwards Girl. The highest threshold
    // has to be tested first.
    if (level >= kGirlLevel) return Stage::Girl;
    return level >= kToddlerLevel ? Stage::Toddler : Stage::Newborn;
}

void loadLevel() {
    Level_Number = std::clamp(store().getInt(keys::kLevel), kFirstLevel, kLastLevel);
}

void loadGrowth() {
    const int stored = store().getInt(keys::kStage);
    // The range is checked before the cast, so that a stray number never becomes a Stage.
    const bool known = stored >= number(Stage::Newborn) && stored <= number(Stage::Girl);
    // A save that lost her stage still knows her level, which is where the stage comes from.
    WhichCharacter =
        known ? static_cast<Stage>(stored) : stageAt(std::clamp(store().getInt(keys::kLevel), kFirstLevel, kLastLevel));
    // The steps are read on their own, not derived from the stage just loaded, and are held
    // between 0 and the distance from Newborn to Girl.
    Can_GrowBaby = std::clamp(store().getInt(keys::kGrowthSteps), 0, growthStepsOf(Stage::Girl));
}

void storeGrowth(Stage stage) {
    WhichCharacter = stage;
    Can_GrowBaby = growthStepsOf(stage);
    store().setInt(keys::kStage, number(stage));
    store().setInt(keys::kGrowthSteps, Can_GrowBaby);
}

void loadSleep() {
    Is_Sleep = store().getBool(keys::kAsleep);
}

bool isFirstUse(std::string_view key) {
    // Must be read before the key is set below, or the answer would be false even the first time.
    const bool first = !store().getBool(key);
    store().setBool(key, true);
    return first;
}

void loadFoodCount() {
    NoofFood = std::clamp(store().getInt(keys::kFoodCount), 0, kDishSlots);
}

std::string needKey(RoomNumber room) {
    return getFormatedString(keys::kNeedBar, number(room));
}

std::string storedName(int index) {
    const std::string name = store().getString(getFormatedString(keys::kUserName, index));
    return name.empty() ? store().getString(keys::kBabyName) : name;
}

const std::string& babyName() {
    return UserName[kBabyNameIndex];
}

// The returned reference is to the global element itself, so a later reload also changes what an
// earlier caller still holds.
const std::string& reloadBabyName() {
    return UserName[kBabyNameIndex] = store().getString(keys::kBabyName);
}

}  // namespace dandrelle
