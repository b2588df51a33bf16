/*
 * Turns screen ids into scenes through one registered factory and hands them to the director. The
 * factory pointer starts as null, so setScreenFactory must run before the first request that
 * builds a screen.
 */
#include "core/Screens.h"

#include "core/Globals.h"
#include "engine_additions/TransitionRoundFade.h"

namespace dandrelle {

namespace {

ScreenFactory createScreen = nullptr;

}  // namespace

void setScreenFactory(ScreenFactory factory) {
    createScreen = factory;
}

// Building a screen already changes the shared state, so one that would never run must not be built.
bool isChangingScreen() {
    return director().isChangingScene();
}

void switchToScreen(ScreenId screen) {
    if (!isChangingScreen()) director().replaceScene(createScreen(screen));
}

void fadeToScreen(ScreenId screen, float seconds) {
    if (!isChangingScreen()) director().replaceScene(TransitionRoundFade::create(seconds, createScreen(screen)));
}

void pushScreen(ScreenId screen) {
    if (!isChangingScreen()) director().pushScene(createScreen(screen));
}

void popScreen() {
    if (!isChangingScreen()) director().popScene();
}

ScreenId selectRoom(RoomNumber room) {
    // During a change the request that follows would be dropped, so the selection must not move
    // ahead of the screen. DressUp keeps the previous room selected.
    if (room != RoomNumber::DressUp && !isChangingScreen()) selected_icon = room;
    switch (room) {
        case RoomNumber::FeedingRoom:
            return ScreenId::FeedingRoom;
        case RoomNumber::Bathroom:
            return ScreenId::Bathroom;
        case RoomNumber::Bedroom:
            return ScreenId::Bedroom;
        case RoomNumber::DressUp:
            return ScreenId::DressUp;
        // The living room arrives here too, as does a value without a case; selected_icon has by
        // then taken the value as passed.
        default:
            return ScreenId::LivingRoom;
    }
}

}  // namespace dandrelle
