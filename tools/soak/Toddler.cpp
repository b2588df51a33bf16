/*
 * Plays the game by random habits: play() draws a habit, lets it act, waits a little, and repeats
 * until the watchdog has counted enough steps. Foreground steps are followed by stepped(), which
 * tracks the current screen and lets the watchdog throw. After too long on one screen, play()
 * demands a way out, and once the game has ended it launches it again. Choices come from the seed
 * or from one generator, so an added or removed draw changes the rest of the run.
 */
#include "tools/soak/Toddler.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "core/Globals.h"
#include "core/Keys.h"
#include "core/Natives.h"
#include "core/Progress.h"
#include "core/Screens.h"
#include "hud/RoomDrawer.h"

namespace dandrelle::soak {

namespace {

constexpr Rect kWindow{0, 0, kDesignSize.width, kDesignSize.height};
constexpr long kPatience = 3L * 60 * kStepsPerSecond;
constexpr std::array kDeviceLanguages{"en", "en", "de", "ar", "ja", "hi", "th"};
/// Most lie just before a growth step or the return to level 1. 0 is the first launch.
constexpr std::array kStartLevels{0, 9, 10, 19, 20, 30};

}  // namespace

Toddler::Toddler(const std::filesystem::path& assetFolder, std::uint32_t seed)
    : player_(
          {.assetFolder = assetFolder, .seed = seed, .language = kDeviceLanguages.at(seed % kDeviceLanguages.size())}),
      random_(seed) {
    // The save must be written first, so that the launch finds it. Level and language go by the
    // seed modulo 6 and 7: seed 9 starts at level 19 in German.
    prepareSave(seed);
    launch();
}

void Toddler::prepareSave(std::uint32_t seed) {
    const int level = kStartLevels.at(seed % kStartLevels.size());
    if (level == 0) return;
    store().setBool(keys::kGameStarted, true);
    store().setBool(keys::kTutorialStarted, true);
    store().setBool(keys::kTutorialSkipped, upTo(1) == 0);
    store().setBool(keys::kTutorialFinished, upTo(1) == 0);
    store().setBool(keys::kAsleep, upTo(3) == 0);
    store().setInt(keys::kLevel, level);
    store().setFloat(keys::kHeartBar, 87.5F);
    storeGrowth(stageAt(level));
    for (const RoomNumber room : kNeedRooms) {
        store().setFloat(needKey(room), static_cast<float>(upTo(100)));
    }
}

void Toddler::play(double minutes) {
    // Game time, not clock time. A habit is never cut short, so a run may go a little over.
    while (static_cast<double>(watchdog_.steps()) < minutes * 60 * kStepsPerSecond) {
        doSomething();
        // Flurries, with a long look now and then.
        wait(upTo(7) == 0 ? upTo(3 * kStepsPerSecond) : upTo(kStepsPerSecond / 4));
        if (stepsOnScreen_ > kPatience) proveThereIsAWayOut();
        if (director().hasEnded()) restart();
        player_.takeSounds();
        player_.takeCalls();
    }
}

void Toddler::doSomething() {
    struct Habit {
        int weight;
        void (Toddler::*move)();
    };
    static constexpr std::array<Habit, 8> kHabits{{
        {500, &Toddler::drag},
        {200, &Toddler::scribble},
        {30, &Toddler::pressBack},
        {60, &Toddler::typeSomething},
        {150, &Toddler::getHelp},
        {8, &Toddler::leaveInBackground},
        {3, &Toddler::squeezeForBanner},
        {1, &Toddler::restart},
    }};
    // All that the habits leave of this goes to taps.
    int drawn = upTo(2500);
    // The weights add up to 952, so draws from 0 to 951 pick a habit and those from 952 to 2500
    // end in a tap. A draw of 510 is 10 after drag and -190 after scribble, so she scribbles.
    for (const Habit& habit : kHabits) {
        drawn -= habit.weight;
        if (drawn < 0) return (this->*habit.move)();
    }
    tap(somewhere());
}

void Toddler::tap(Vec2 point) {
    player_.press(point);
    stepped();
    player_.release(point);
    stepped();
}

void Toddler::drag() {
    const Vec2 from = somewhere();
    const Vec2 to = somewhere();
    const int moves = 2 + upTo(30);
    player_.press(from);
    stepped();
    for (int i = 1; i <= moves; ++i) {
        // The last fraction is 1, so the finger reaches its goal before the release.
        player_.move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(moves)));
        stepped();
        // The other hand is not idle either.
        if (upTo(1500) == 0) pressBack();
        if (upTo(1500) == 0) leaveInBackground();
    }
    player_.release(to);
    stepped();
}

void Toddler::scribble() {
    const Vec2 middle = Vec2{400, 440} + Vec2{upTo(200) - 100, upTo(200) - 100};
    Vec2 finger = somewhere();
    player_.press(finger);
    stepped();
    const int moves = upTo(240);
    for (int i = 0; i < moves; ++i) {
        const auto time = static_cast<float>(i);
        // A sideways swing takes about 19 moves and a vertical one about 107, so the strokes fan
        // out over 340 by 340 units.
        finger = middle + Vec2{std::sin(time / 3), std::sin(time / 17)} * 170.0F;
        player_.move(finger);
        stepped();
    }
    player_.release(finger);
    stepped();
}

void Toddler::pressBack() {
    player_.back();
    stepped();
}

void Toddler::typeSomething() {
    static constexpr std::array kScrawls{"a", "%s%n", "<b>", "  ", "ゆき", "ليلى", "\xff\xfe", "WWWWWWWWWWWWWWWWWWWW"};
    if (!dispatcher().editedBox()) return;
    upTo(2) == 0 ? player_.enter() : player_.type(kScrawls.at(upTo(kScrawls.size() - 1)));
    stepped();
}

void Toddler::leaveInBackground() {
    player_.background();
    // Steps in the background bypass stepped(), so neither the watchdog nor the screen times count
    // them.
    player_.step(upTo(kStepsPerSecond));
    player_.foreground();
    // As a returning window would be, so that drawing gets its share of the odd moments.
    if (upTo(3) == 0) look();
}

void Toddler::squeezeForBanner() {
    const bool shown = upTo(1) == 0;
    store().setBool(keys::kHasBanner, shown);
    store().setBool(keys::kBannerLoaded, shown);
    natives::ScaleMyView(shown ? "89" : "99");
}

void Toddler::restart() {
    player_.quit();
    launch();
    // Clears only the counts for the lock and the popups. The step count goes on, so a restart
    // does not lengthen the run.
    watchdog_.restarted();
}

void Toddler::launch() {
    player_.launch();
    // The renderer opens with the first picture. Its memory belongs to what the watchdog starts from.
    look();
}

void Toddler::look() {
    player_.shot(player_.dataFolder() / "soak.png");
}

void Toddler::getHelp() {
    if (player_.isLocked()) return;
    // The name in screen_ changes only in stepped(), so at most one of these three cases applies
    // per call, and the wait at the end runs the first step after the switch.
    if (screen_ == "Phase_1_Tutorial") switchToScreen(ScreenId::FeedingTutorial);
    if (screen_ == "Eating_View_Tutorial") switchToScreen(ScreenId::BathTutorial);
    // Nobody can bathe her while she sleeps.
    if (screen_ == "Bath_View_Tutorial" && !Is_Sleep) switchToScreen(ScreenId::BedroomTutorial);
    wait(1);
}

void Toddler::proveThereIsAWayOut() {
    static constexpr std::array kWaysOn{"MS_play.png", "playagain_button1.png", "thanks-button.png"};
    const Scene* stuck = director().runningScene();
    for (int attempt = 0; attempt < 10; ++attempt) {
        pressBack();
        wait(3 * kStepsPerSecond / 2);
        for (const playtest::ShownNode& node : player_.nodes()) {
            if (std::ranges::find(kWaysOn, node.name) != kWaysOn.end()) tap(node.box.centre());
        }
        wait(kStepsPerSecond);
        // The count falls below the limit only when stepped() has seen another screen name. A new
        // scene of the same name, or the end of the game, is a way out too.
        if (stepsOnScreen_ < kPatience || director().runningScene() != stuck || director().hasEnded()) {
            stepsOnScreen_ = 0;
            return;
        }
    }
    throw std::runtime_error("the screen cannot be left");
}

Vec2 Toddler::somewhere() {
    if (upTo(1) == 0) {
        auto nodes = player_.nodes();
        std::erase_if(nodes, [](const auto& node) { return !kWindow.contains(node.box.centre()); });
        if (!nodes.empty()) return nodes.at(upTo(static_cast<int>(nodes.size()) - 1)).box.centre();
    }
    // Braces fix the order of the two draws, x before y, so a seed gives the same point with any
    // compiler.
    return {upTo(static_cast<int>(kWindow.width)), upTo(static_cast<int>(kWindow.height))};
}

// From 0 to most, both included, so upTo(2) == 0 holds about one time in three. A most of -1 would
// divide by zero, so lists must be checked for being empty first. The standard fixes what
// std::mt19937 yields but not what its distributions do, so the plain remainder repeats with any
// library.
int Toddler::upTo(int most) {
    return static_cast<int>(random_() % static_cast<unsigned>(most + 1));
}

void Toddler::wait(int steps) {
    for (int i = 0; i < steps; ++i) {
        player_.step();
        stepped();
    }
}

void Toddler::stepped() {
    if (director().hasEnded()) return;
    if (std::string now = player_.screen(); now != screen_) {
        screen_ = std::move(now);
        stepsOnScreen_ = 0;
    }
    ++stepsOnScreen_;
    ++stepsByScreen_[screen_];
    // Comes last, so that whereabouts() names the right screen when this throws.
    watchdog_.afterStep();
}

std::string Toddler::whereabouts() const {
    return fmt::format("on {} after {} s", screen_, watchdog_.steps() / kStepsPerSecond);
}

std::string Toddler::summary() const {
    std::string text = fmt::format("level {}", store().getInt(keys::kLevel));
    for (const auto& [screen, steps] : stepsByScreen_) {
        if (steps >= kStepsPerSecond) text += fmt::format(", {} {} s", screen, steps / kStepsPerSecond);
    }
    return text;
}

}  // namespace dandrelle::soak
