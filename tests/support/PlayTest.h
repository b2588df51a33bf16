#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Kit.h"
#include "tests/support/Printers.h"
#include "tools/playtest/ScriptedPlayer.h"

namespace dandrelle {

namespace playtest {
void PrintTo(const ShownNode& node, std::ostream* out);
void PrintTo(const JavaCall& call, std::ostream* out);
}  // namespace playtest

using playtest::JavaCall;
using playtest::ShownNode;

/// Tests a screen as a player meets it: the real game with its real assets, driven by touches.
///
/// It is a `ScriptedPlayer`, so `set`, `launch`, `wait`, `press`, `back`, `type`, `screen`, `takeSounds`, `takeCalls`
/// and `shot` come from there; keys are read through `engine::store()`. A helper that cannot do its job ends the test
/// with an exception, and a test fails when the game has asked for an asset or a bone that is not there.
///
/// A `name` is a picture, skeleton or particle file, or a label's text. A `*` in it stands for any text.
class PlayTest : public testing::Test, public playtest::ScriptedPlayer {
protected:
    PlayTest();
    void TearDown() override;

    /// Quits, and launches with a new engine and fresh globals on the same saved game.
    void restart();
    /// Goes straight to a scene, without a transition.
    void showScene(engine::Ptr<engine::Scene> scene);

    void tap(engine::Vec2 point);
    /// Taps the middle of the topmost node of that name.
    void tap(std::string_view name);
    /// Presses, moves in a straight line, one move a step, and releases.
    void drag(engine::Vec2 from, engine::Vec2 to, int moves = 10);
    /// The same, but keeps the finger down.
    void carry(engine::Vec2 from, engine::Vec2 to, int moves = 10);
    /// With the finger down, moves it to and fro across a point.
    void rub(engine::Vec2 point, int moves, float reach = 10);

    /// With the finger down, wanders all over the area around a point until the job is done. Returns the moves it took.
    int scrubUntil(engine::Vec2 middle, const std::function<bool()>& isDone);

    /// Each steps until it is so, and returns the seconds that took.
    double waitUntil(const std::function<bool()>& isSo, double atMostSeconds = 30,
                     std::string_view what = "the condition");
    double waitForScreen(std::string_view name, double atMostSeconds = 30);
    double waitForShown(std::string_view name, double atMostSeconds = 30);
    double waitForUnlock(double atMostSeconds = 30);

    /// In drawing order, wherever they are and whatever their opacity.
    std::vector<ShownNode> findAll(std::string_view name) const;
    /// The topmost that can be seen, or else the topmost.
    ShownNode find(std::string_view name) const;
    engine::Vec2 centreOf(std::string_view name) const { return find(name).box.centre(); }
    /// Whether one can be seen: inside the window, with an opacity above 0.
    bool shows(std::string_view name) const;
    /// The texts of the labels that can be seen.
    std::vector<std::string> texts() const;

    /// Lets the test end although this was asked for and not found.
    void allowMissing(std::string name) { allowedMissing_.push_back(std::move(name)); }

private:
    void expectNothingMissing() const;

    std::vector<std::string> allowedMissing_;
};

}  // namespace dandrelle
