#include "tools/bench/Views.h"

#include <fmt/format.h>

#include "core/Globals.h"
#include "core/Keys.h"
#include "mini_games/Games.h"
#include "tools/bench/Rig.h"

namespace dandrelle::bench {

namespace {

void putToSleep() {
    store().setBool(keys::kAsleep, true);
}

void skipInstructions() {
    IsFirst = 1;
    happyPhaseNO = 20;
    MemoryLevel = 20;
}

void openPanel(Rig& rig) {
    rig.skip(1.5);
    rig.tap("MainLayer_btn_thumb1.png");
}

void openShop(Rig& rig) {
    rig.skip(1.5);
    rig.tap("Eating_view_shopping_cart.png");
}

void openScoreBoard(Rig& rig) {
    rig.skip(3);
    rig.tap("Minigame_Highest Score.png");
}

/// Each game has been played, so that each row of the board shows a level and her name.
void playEveryGame() {
    constexpr int kAnyLevel = 5;
    for (const GameNumber game : kGames) {
        offerRecord(game, kAnyLevel);
    }
}

void tapScoreBoard(Rig& rig) {
    rig.tap("Minigame_Highest Score.png");
}

/// The way to a game, while she sleeps.
void tapGame(Rig& rig) {
    rig.tap("Minigame_thumb1.png");
}

/// Fades to the same room, for as long as the view is measured.
void fadeSlowly(Rig& /*rig*/) {
    fadeToScreen(ScreenId::LivingRoom, 10);
}

constexpr View kViews[] = {
    {"title", ScreenId::Title},
    {"map", ScreenId::Map},
    {"living room", ScreenId::LivingRoom},
    {"living room, decorating", ScreenId::LivingRoom, nullptr, openPanel},
    {"round fade", ScreenId::LivingRoom, nullptr, fadeSlowly},
    {"feeding room", ScreenId::FeedingRoom},
    {"food shop", ScreenId::FeedingRoom, nullptr, openShop},
    {"bathroom", ScreenId::Bathroom},
    {"bedroom", ScreenId::Bedroom},
    {"bedroom, asleep", ScreenId::Bedroom, putToSleep},
    {"dress-up room", ScreenId::DressUp},
    {"living room tutorial", ScreenId::LivingRoomTutorial},
    {"feeding tutorial", ScreenId::FeedingTutorial},
    {"bath tutorial", ScreenId::BathTutorial},
    {"bedroom tutorial", ScreenId::BedroomTutorial},
    {"mini-game hub", ScreenId::MiniGameHub},
    {"score board", ScreenId::MiniGameHub, nullptr, openScoreBoard},
    {"happy-face game", ScreenId::HappyFaceGame, skipInstructions},
    {"memory game", ScreenId::MemoryGame, skipInstructions},
    {"fruit game", ScreenId::FruitGame, skipInstructions},
};

constexpr Opening kOpenings[] = {
    // It waits half a second, and slides in in another.
    {"score board opens", ScreenId::MiniGameHub, playEveryGame, tapScoreBoard, 1.5},
    {"go-to-bed popup opens", ScreenId::MiniGameHub, putToSleep, tapGame, 1},
};

}  // namespace

std::span<const View> views() {
    return kViews;
}

std::span<const Opening> openings() {
    return kOpenings;
}

std::string openingTrial(const Opening& opening, std::string_view name) {
    return fmt::format("{} with {}", opening.name, name);
}

}  // namespace dandrelle::bench
