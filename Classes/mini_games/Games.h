#pragma once

// What the hub, the score board and the games all know about a game.
#include <array>

#include "core/Common.h"

namespace dandrelle {

/// Also the number of a game's thumbnail, of its row on the score board and of its element of `UserName`.
enum class GameNumber { HappyFace = 1, Memory = 2, Fruit = 3 };

inline constexpr std::array kGames{GameNumber::HappyFace, GameNumber::Memory, GameNumber::Fruit};

inline constexpr const char* kCloseButtonPicture = "fruitview_close.png";
/// Dims what lies behind it.
inline constexpr const char* kVeilPicture = "Complete_PopupBg.png";
inline constexpr Color kLetteringYellow{254, 252, 133};
inline constexpr Color kLetteringOutline{255, 0, 255};

/// The highest level on the score board; 0 when there is none yet.
int recordOf(GameNumber game);
/// Keeps the level if it beats the record.
void offerRecord(GameNumber game, int level);
/// The key of the name that the score board shows beside the record.
std::string nameKeyOf(GameNumber game);
std::string levelText(int level);

/// How far to the right of the window a panel waits.
inline constexpr Vec2 kOffToTheRight{1500, 0};
/// A panel's slide of half a second, with its sound.
ActionPtr slideIn(Vec2 to);
ActionPtr slideOut(Vec2 to);

}  // namespace dandrelle
