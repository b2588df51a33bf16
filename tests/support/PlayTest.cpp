/*
 * Turns the steps and touches of `ScriptedPlayer` into the helpers that the screen tests are
 * written with. Everything that looks for a node goes through `findAll`, which filters the current
 * nodes by name and keeps their drawing order; `find`, `shows` and the taps by name build on it.
 * The waiting helpers all end in `waitUntil`, which advances the game step by step and throws when
 * the time is up. Missing assets are checked at the end of each test and before a restart.
 */
#include "tests/support/PlayTest.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "TestPaths.h"

namespace dandrelle {
namespace {

// Compares the part before the first star and then tries every possible end of the star's text.
// For "character_*_1.png" and "character_3_1.png" the rest "3_1.png" fails and "_1.png" matches.
// Further stars are handled by the recursion.
bool matches(std::string_view text, std::string_view pattern) {
    const std::size_t star = pattern.find('*');
    if (star == std::string_view::npos) return text == pattern;
    if (!text.starts_with(pattern.substr(0, star))) return false;
    // Runs up to and including the full length, so that a star can stand for nothing and one at
    // the end can take all the rest.
    for (std::size_t rest = star; rest <= text.size(); ++rest) {
        if (matches(text.substr(rest), pattern.substr(star + 1))) return true;
    }
    return false;
}

bool canBeSeen(const ShownNode& node) {
    const engine::Size size = engine::director().windowSize();
    const engine::Rect window{0, 0, size.width, size.height};
    // The centre is tested as well, so a node whose box does not count as intersecting is still
    // seen when its middle lies in the window.
    return node.opacity > 0 && (window.intersects(node.box) || window.contains(node.box.centre()));
}

}  // namespace

void playtest::PrintTo(const ShownNode& node, std::ostream* out) {
    *out << node.name << ", " << testing::PrintToString(node.box) << ", opacity " << node.opacity;
}

void playtest::PrintTo(const JavaCall& call, std::ostream* out) {
    *out << call.method;
    for (const engine::JavaArgument& argument : call.arguments) {
        std::visit([out](const auto& value) { *out << ' ' << testing::PrintToString(value); }, argument);
    }
}

PlayTest::PlayTest() : ScriptedPlayer({.assetFolder = kAssetDirectory}) {}

void PlayTest::TearDown() {
    expectNothingMissing();
}

void PlayTest::expectNothingMissing() const {
    EXPECT_THAT(engine::files().missing(), testing::IsSubsetOf(allowedMissing_)) << "assets or bones are missing";
}

void PlayTest::restart() {
    // Asked before quitting, as the launch brings a new engine and what the old one missed would
    // be lost.
    expectNothingMissing();
    quit();
    launch();
}

void PlayTest::showScene(engine::Ptr<engine::Scene> scene) {
    engine::director().replaceScene(std::move(scene));
    step();
}

void PlayTest::tap(engine::Vec2 point) {
    press(point);
    release(point);
}

void PlayTest::tap(std::string_view name) {
    tap(centreOf(name));
}

void PlayTest::drag(engine::Vec2 from, engine::Vec2 to, int moves) {
    carry(from, to, moves);
    release(to);
}

void PlayTest::carry(engine::Vec2 from, engine::Vec2 to, int moves) {
    press(from);
    // Starts at 1 because the press was already at `from`, and the last move lands on `to`. Over
    // 100 units, ten moves stop at 10, 20 and so on up to 100.
    for (int done = 1; done <= moves; ++done) {
        move(from + (to - from) * (static_cast<float>(done) / static_cast<float>(moves)));
    }
}

void PlayTest::rub(engine::Vec2 point, int moves, float reach) {
    for (int done = 0; done < moves; ++done) {
        // Even moves go right and odd ones left, so after the first each covers twice the reach:
        // 20 units by default.
        move(point + engine::Vec2{done % 2 == 0 ? reach : -reach, 0});
    }
}

// The finger follows two sine waves of different speed, up to 130 units sideways and 150 up and
// down. One swing takes about 31 moves across and 145 in height, so the path keeps shifting and
// covers the area.
int PlayTest::scrubUntil(engine::Vec2 middle, const std::function<bool()>& isDone) {
    constexpr int kMostMoves = 1800;
    for (int moves = 0; moves < kMostMoves; ++moves) {
        if (isDone()) return moves;
        const auto time = static_cast<float>(moves);
        move(middle + engine::Vec2{130 * std::sin(time / 5), 150 * std::sin(time / 23)});
    }
    throw std::runtime_error("half a minute of scrubbing has not done the job");
}

// Checks before the first step, so a condition that already holds returns 0, and once more at the
// limit before it throws. The seconds are game time counted in steps, not time on the wall.
double PlayTest::waitUntil(const std::function<bool()>& isSo, double atMostSeconds, std::string_view what) {
    for (int steps = 0;; ++steps) {
        const double seconds = static_cast<double>(steps) / engine::kStepsPerSecond;
        if (isSo()) return seconds;
        if (seconds >= atMostSeconds) {
            throw std::runtime_error(fmt::format("waited {} s in vain for {}, on {}", atMostSeconds, what, screen()));
        }
        step();
    }
}

double PlayTest::waitForScreen(std::string_view name, double atMostSeconds) {
    return waitUntil([&] { return screen() == name; }, atMostSeconds, name);
}

double PlayTest::waitForShown(std::string_view name, double atMostSeconds) {
    return waitUntil([&] { return shows(name); }, atMostSeconds, name);
}

double PlayTest::waitForUnlock(double atMostSeconds) {
    // Both are needed, since a scene change can still be under way when the lock is off.
    return waitUntil([&] { return !isLocked() && !engine::director().isInTransition(); }, atMostSeconds, "the input");
}

std::vector<ShownNode> PlayTest::findAll(std::string_view name) const {
    std::vector<ShownNode> found = nodes();
    std::erase_if(found, [name](const ShownNode& node) { return !matches(node.name, name); });
    return found;
}

ShownNode PlayTest::find(std::string_view name) const {
    const std::vector<ShownNode> found = findAll(name);
    if (found.empty()) throw std::runtime_error(fmt::format("{} does not show {}", screen(), name));
    // Searches from the back, as the node drawn last lies on top. When none can be seen it still
    // returns the last one, so a tap by name may land on a hidden node or outside the window.
    const auto seen = std::find_if(found.rbegin(), found.rend(), canBeSeen);
    return seen != found.rend() ? *seen : found.back();
}

bool PlayTest::shows(std::string_view name) const {
    // Gives false when nothing has the name, where `find` would throw, so it is the one to use for
    // asking whether something is gone.
    return std::ranges::any_of(findAll(name), canBeSeen);
}

std::vector<std::string> PlayTest::texts() const {
    std::vector<std::string> found;
    for (const ShownNode& node : nodes()) {
        if (node.kind == ShownNode::Kind::Text && canBeSeen(node)) found.push_back(node.name);
    }
    return found;
}

}  // namespace dandrelle
