#pragma once

// How a screen asks for the next one without knowing its class.
// While one change of scene is under way, further requests are dropped.
#include "core/Common.h"

namespace dandrelle {

enum class ScreenId {
    Splash,
    Title,
    Map,
    LivingRoom,
    FeedingRoom,
    Bathroom,
    Bedroom,
    DressUp,
    LivingRoomTutorial,
    FeedingTutorial,
    BathTutorial,
    BedroomTutorial,
    MiniGameHub,
    HappyFaceGame,
    MemoryGame,
    FruitGame,
};

/// Builds a screen's scene. The application provides it at launch.
using ScreenFactory = Ptr<Scene> (*)(ScreenId);
void setScreenFactory(ScreenFactory factory);

/// Replaces the running scene at once.
void switchToScreen(ScreenId screen);
/// Replaces the running scene through the round fade.
void fadeToScreen(ScreenId screen, float seconds = 1);
/// Lays the screen over the running scene, which waits beneath it.
void pushScreen(ScreenId screen);
/// Goes back to the scene that waits beneath the running one.
void popScreen();
bool isChangingScreen();

/// The screen of a room. Makes that room's drawer button the one that glows, if it has one.
ScreenId selectRoom(RoomNumber room);

}  // namespace dandrelle
