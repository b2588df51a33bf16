#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <string>

#include "tools/soak/Watchdog.h"

namespace dandrelle::soak {

/// Plays the game as a two-year-old does: anything, at any moment. The seed decides the save and every move.
class Toddler {
public:
    Toddler(const std::filesystem::path& assetFolder, std::uint32_t seed);

    /// Throws `std::runtime_error` when the watchdog finds a fault or a screen cannot be left.
    void play(double minutes);

    /// Where and when the game is now.
    std::string whereabouts() const;
    /// How many seconds went to each screen.
    std::string summary() const;

private:
    void prepareSave(std::uint32_t seed);
    void launch();
    /// Has the screen drawn.
    void look();

    void doSomething();
    void tap(engine::Vec2 point);
    void drag();
    void scribble();
    void pressBack();
    void typeSomething();
    void leaveInBackground();
    void squeezeForBanner();
    void restart();
    /// She would skip every tutorial before its end, so someone finishes one for her now and then.
    void getHelp();
    /// What a parent does when the child is stuck: presses back, and answers the popups.
    void proveThereIsAWayOut();

    /// Half of the time the middle of something on the screen.
    engine::Vec2 somewhere();
    int upTo(int most);
    void wait(int steps);
    /// To be called after each step that the player has run.
    void stepped();

    playtest::ScriptedPlayer player_;
    Watchdog watchdog_{player_};
    std::mt19937 random_;
    std::string screen_;
    long stepsOnScreen_ = 0;
    std::map<std::string, long> stepsByScreen_;
};

}  // namespace dandrelle::soak
