#pragma once

// The vocabulary of all game code: the engine, and the numbers that have a meaning.
#include <string>
#include <string_view>

#include "engine/Kit.h"

namespace dandrelle {

using namespace engine;

/// A room as the wish, the drawer buttons and the need bars know it.
enum class RoomNumber { None = 0, LivingRoom = 2, FeedingRoom = 3, Bathroom = 4, Bedroom = 5, DressUp = 6 };

/// The running room or game.
enum class ScreenNumber {
    None = 0,
    LivingRoom = 1,
    FeedingRoom = 2,
    Bathroom = 3,
    Bedroom = 4,
    DressUp = 5,
    FruitGame = 6,
    MemoryGame = 7,
    HappyFaceGame = 8,
};

enum class Stage { Newborn = 1, Toddler = 2, Girl = 3 };

/// The question that the try-again popup puts.
enum class PopupForm { PlayAgain = 0, Congratulation = 1, Quit = 2, GoToBed = 3 };

template <class Enum>
constexpr int number(Enum value) {
    return static_cast<int>(value);
}

inline constexpr Size kDesignSize{768, 1024};
inline constexpr Vec2 kScreenCentre{384, 512};
/// What `I5_Height` holds after launch, for use in tables.
inline constexpr float kTallScreenOffset = 110;
/// Far outside the design space: where things wait while they are not in use.
inline constexpr Vec2 kParked{100000, 100000};

inline constexpr int kOpaque = 255;
/// The opacity of a picture that has been tapped and takes no further tap until it is opaque again.
inline constexpr int kLatched = 254;
/// The opacity of a page arrow that leads nowhere.
inline constexpr int kDimmed = 150;

/// The one skeleton track that the game animates on.
inline constexpr int kTrack = 1;

inline constexpr const char* kRoundedFont = "Arial Rounded MT Bold.ttf";

}  // namespace dandrelle
