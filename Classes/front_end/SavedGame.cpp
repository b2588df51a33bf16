/*
 * Chooses at launch between writing a new game and reading the stored one, by the game-started
 * flag in the store. Both ways leave the level ready in memory, since the new game sets it
 * directly and the old one loads it. The tables that last for a single run are filled apart from
 * this, under a guard in memory that is not saved.
 */
#include "front_end/SavedGame.h"

#include <algorithm>

#include "core/Database.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/Keys.h"
#include "core/Progress.h"

namespace dandrelle {

namespace {

constexpr std::array kBedroomKeys{keys::kBedroomBed,   keys::kBedroomBlanket, keys::kBedroomCurtains,
                                  keys::kBedroomFloor, keys::kBedroomFrame,   keys::kBedroomToys,
                                  keys::kBedroomWall,  keys::kBedroomPillow,  keys::kBedroomLamp};
constexpr std::array kLivingRoomKeys{
    keys::kLivingCarpet, keys::kLivingLamp,    keys::kLivingSofa,  keys::kLivingFireplace, keys::kLivingFeather,
    keys::kLivingFloor,  keys::kLivingConsole, keys::kLivingFrame, keys::kLivingWall,      keys::kLivingBasket};
constexpr int kFirstPlates = 10;
constexpr int kMostCardPairs = 6;

void storeDefaultLooks(std::span<const keys::Key> categories) {
    for (const keys::Key key : categories) {
        store().setInt(key, 0);
    }
}

// Bars are numbered like their rooms, from 1 up to the bedroom, so a room with a higher number
// gets no bar here.
void storeEmptyNeeds() {
    for (int bar = 1; bar <= number(RoomNumber::Bedroom); ++bar) {
        store().setFloat(getFormatedString(keys::kNeedBar, bar), 0);
    }
}

void layPlates() {
    for (int plate = 1; plate <= kFirstPlates; ++plate) {
        // Set in memory as well as in the store, so the plates can be used at once without reading
        // them back.
        PlatePos.at(plate) = Database::defaultPosition(plate);
        store().setFloat(getFormatedString(keys::kPlateX, plate), PlatePos.at(plate).x);
        store().setFloat(getFormatedString(keys::kPlateY, plate), PlatePos.at(plate).y);
    }
}

void startNewGame() {
    store().setBool(keys::kTutorialStarted, false);
    store().setBool(keys::kGameStarted, true);
    Level_Number = kFirstLevel;
    store().setInt(keys::kLevel, Level_Number);
    storeDefaultLooks(kBedroomKeys);
    store().setBool(keys::kAsleep, false);
    // Kept out of the living room list because it starts at 1, not 0.
    store().setInt(keys::kLivingPet, 1);
    storeDefaultLooks(kLivingRoomKeys);
    storeEmptyNeeds();
    storeGrowth(Stage::Newborn);
    store().setInt(keys::kCrown, 1);
    store().setString(keys::kBabyName, "");
    layPlates();
    store().flush();
}

void loadGame() {
    loadLevel();
    for (int index = 1; index <= kBabyNameIndex; ++index) {
        UserName.at(index) = storedName(index);
    }
    loadGrowth();
}

}  // namespace

void openSavedGame() {
    if (store().getBool(keys::kGameStarted)) {
        loadGame();
    } else {
        startNewGame();
    }
}

void prepareRun() {
    if (jelt_one != 0) return;
    // Two pairs to begin with, and one more with every even level.
    for (int level = 1; level <= kMemoryLevels; ++level) {
        // The division drops the remainder: level 7 gives 2 + 3 = 5 pairs and level 8 gives 6.
        // Level 10 would give 7 and is held at 6.
        ChangeMemory.at(level) = std::min(2 + level / 2, kMostCardPairs);
    }
    Database::initialize();
    jelt_one = 1;
}

}  // namespace dandrelle
