#pragma once

// Loads the baby's progress from the store into the globals. Numbers out of range are brought back into it.
#include "core/Common.h"

namespace dandrelle {

inline constexpr int kFirstLevel = 1;
inline constexpr int kToddlerLevel = 10;
inline constexpr int kGirlLevel = 20;
inline constexpr int kLastLevel = 30;

/// The stage that belongs to a level.
Stage stageAt(int level);

void loadLevel();
/// `WhichCharacter` and `Can_GrowBaby`.
void loadGrowth();
/// Sets and stores both, without a flush.
void storeGrowth(Stage stage);
void loadSleep();
/// `NoofFood`.
void loadFoodCount();

/// True the first time ever that it is asked for a key. Hints use it to show only once.
bool isFirstUse(std::string_view key);

/// The key of a room's need bar.
std::string needKey(RoomNumber room);
/// The stored text of one element of `UserName`; her own name where a game has stored none yet.
std::string storedName(int index);
const std::string& babyName();
/// Reads her name from the store again, and returns it.
const std::string& reloadBabyName();

}  // namespace dandrelle
