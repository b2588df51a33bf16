#pragma once

#include <algorithm>

#include "core/Format.h"
#include "core/Globals.h"
#include "mini_games/Games.h"
#include "tests/support/SavedGameTest.h"

namespace dandrelle {

/// Starts in the hub, and knows the way into a game and the answers to its questions.
class MiniGameTest : public SavedGameTest {
protected:
    static constexpr const char* kHub = "Minigame_mainview";
    static constexpr const char* kYes = "playagain_button1.png";
    static constexpr const char* kNo = "playagain_button0.png";
    static constexpr const char* kPlayAgain = "Play Again_img.png";
    static constexpr const char* kQuit = "Do Yoy Want To Quit_img.png";
    static constexpr const char* kCongratulations = "Congratulations_img.png";
    /// For timings that cross a few scene changes and timers.
    static constexpr double kFewSteps = 0.1;

    /// Returns in the first step of the game.
    void choose(GameNumber game) {
        if (!director().runningScene()) enter(ScreenId::MiniGameHub);
        tap(getFormatedString("Minigame_thumb%d.png", number(game)));
        waitUntil([this] { return screen() != kHub; }, 1, "a game");
    }

    /// Returns as the time bar of the first level starts to fill.
    void start(GameNumber game) {
        choose(game);
        waitForClock();
    }

    float clock() const {
        const auto bars = findAll("progress_bar.png");
        return bars.empty() ? 0 : bars.back().percent;
    }

    double waitForClock() {
        return waitUntil([this] { return clock() > 0; }, 15, "the time bar");
    }

    /// Waits until the popup takes taps, taps the button, and waits for what follows.
    void answer(std::string_view button) {
        wait(1.6);
        tap(button);
        wait(1.7);
    }

    /// The two cards of each pair follow one another.
    std::vector<ShownNode> memoryCards() const {
        auto cards = findAll("Memory_Card_Object_*");
        std::ranges::sort(cards, {}, &ShownNode::name);
        return cards;
    }

    /// Wins the level of either card game.
    void solveCards() {
        if (screen() == "HappyFaceFound") return tap("character_*_1.png");
        for (const ShownNode& card : memoryCards()) {
            tap(card.box.centre());
        }
    }

    /// The same, and waits until the next level takes taps.
    void winCardLevel() {
        solveCards();
        wait(1.6);
    }
};

}  // namespace dandrelle
