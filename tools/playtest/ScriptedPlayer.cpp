/*
 * Drives the real engine by hand: time passes only when a method here asks for steps. The
 * constructor builds an engine that is ready for `set`, `launch` starts the game in it, and `quit`
 * replaces it with a fresh one over the same data folder. Input goes through `deliver`, which
 * posts an event and runs one step so that the game can react before the call returns. Unmet
 * preconditions throw through `require`.
 */
#include "tools/playtest/ScriptedPlayer.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "GameApplication.h"
#include "core/Globals.h"
#include "core/ScreenLayer.h"
#include "desktop/Activity.h"
#include "engine/scene/Director.h"
#include "engine_additions/TransitionRoundFade.h"

namespace dandrelle::playtest {
namespace {

using Kind = engine::InputEvent::Kind;

// In seconds. At 60 steps a second this is 155,520,000 steps, which still fits the `int` that
// `step` takes.
constexpr double kLongestWait = 30 * 24 * 3600;

void require(bool condition, const std::string& otherwise) {
    if (!condition) throw std::runtime_error(otherwise);
}

}  // namespace

// Notes each static Java call before passing it on to the ordinary desktop activity, whose result
// the game still receives.
class ScriptedPlayer::RecordingActivity final : public desktop::Activity {
public:
    using Activity::Activity;

    bool callStatic(const engine::JavaMethod& method, const std::vector<engine::JavaArgument>& arguments) override {
        calls.push_back({method.name, arguments});
        return Activity::callStatic(method, arguments);
    }

    std::vector<JavaCall> calls;
};

// The chosen folder is written back into the options, so every later engine uses it too. A
// temporary one is held by a member declared before the engine, and so outlives it.
ScriptedPlayer::ScriptedPlayer(PlayerOptions options) : options_(std::move(options)) {
    if (options_.dataFolder.empty()) options_.dataFolder = temporaryFolder_.emplace().path();
    startEngine();
}

// Defined here because `unique_ptr` needs the complete `RecordingActivity` to destroy it.
ScriptedPlayer::~ScriptedPlayer() = default;

// No engine may exist when this is called: replacing the activity destroys the old one, to which
// the previous engine was given a pointer. Calls not yet taken go with it.
void ScriptedPlayer::startEngine() {
    activity_ = std::make_unique<RecordingActivity>(options_.dataFolder / "Pictures");
    engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{.assetDirectory = options_.assetFolder,
                                                                     .dataDirectory = options_.dataFolder,
                                                                     .seed = options_.seed,
                                                                     .language = options_.language,
                                                                     .javaBridge = activity_.get()});
    resetGlobals();
}

engine::Engine& ScriptedPlayer::launchedEngine() {
    require(launched_, "the game has not been launched");
    return *engine_;
}

void ScriptedPlayer::set(const std::string& key, engine::Store::Value value) {
    require(!launched_, "keys can only be set before the launch");
    engine::store().set(key, std::move(value));
}

void ScriptedPlayer::launch() {
    // The flag is set before the start-up runs, so a second launch is refused even after a failed
    // one, until `quit` clears it.
    require(!std::exchange(launched_, true), "the game is already launched");
    require(engine_->launch(std::make_unique<GameApplication>()), "the start-up failed");
    step();
}

void ScriptedPlayer::quit() {
    // Without this reset, `startEngine` would destroy the old activity and build the second engine
    // while the first still existed.
    engine_.reset();
    launched_ = false;
    startEngine();
}

void ScriptedPlayer::setDeviceLanguage(std::string language) {
    require(!launched_, "the language can only be set before the launch");
    options_.language = std::move(language);
    // The language is handed over only when an engine is built, hence the rebuild.
    quit();
}

void ScriptedPlayer::step(int count) {
    engine::Engine& game = launchedEngine();
    for (int done = 0; done < count; ++done) {
        game.step();
    }
}

void ScriptedPlayer::wait(double seconds) {
    // NaN fails both comparisons and is refused as well.
    require(seconds >= 0 && seconds <= kLongestWait, "a wait lasts from 0 seconds to 30 days");
    // Rounds to the nearest step: 0.01 s is 0.6 steps and runs one, while 0.005 s is 0.3 and runs
    // none.
    step(static_cast<int>(std::lround(seconds * engine::kStepsPerSecond)));
}

void ScriptedPlayer::deliver(engine::InputEvent event) {
    // Checked first, so that an event refused before the launch is never left in the queue.
    engine::Engine& game = launchedEngine();
    engine::dispatcher().post(std::move(event));
    game.step();
}

void ScriptedPlayer::deliverTyping(engine::InputEvent event) {
    require(engine::dispatcher().editedBox() != nullptr, "no edit box is open");
    deliver(std::move(event));
}

void ScriptedPlayer::press(engine::Vec2 point) {
    deliver({Kind::Press, point});
}

void ScriptedPlayer::move(engine::Vec2 point) {
    deliver({Kind::Move, point});
}

void ScriptedPlayer::release(engine::Vec2 point) {
    deliver({Kind::Release, point});
}

void ScriptedPlayer::back() {
    deliver({Kind::Back});
}

void ScriptedPlayer::type(std::string text) {
    deliverTyping({.kind = Kind::Text, .text = std::move(text)});
}

void ScriptedPlayer::enter() {
    deliverTyping({Kind::Enter});
}

// Unlike the input events, this and `foreground` run no step.
void ScriptedPlayer::background() {
    launchedEngine().enterBackground();
}

void ScriptedPlayer::foreground() {
    launchedEngine().enterForeground();
}

void ScriptedPlayer::shot(const std::filesystem::path& file) {
    require(launchedEngine().saveScreenshot(file), "cannot write " + file.string());
}

// A transition is itself the running scene, so it is tested before the children are searched. The
// result is empty when there is no scene or it has no screen among its direct children.
std::string ScriptedPlayer::screen() const {
    const engine::Scene* scene = engine::director().runningScene();
    if (!scene) return {};
    if (dynamic_cast<const TransitionRoundFade*>(scene)) return "TransitionRoundFade";
    for (const auto& child : scene->children()) {
        if (const auto* screen = dynamic_cast<const ScreenLayer*>(child.get())) return std::string(screen->className());
    }
    return {};
}

bool ScriptedPlayer::isLocked() const {
    return !engine::dispatcher().isEnabled();
}

std::vector<ShownNode> ScriptedPlayer::nodes() const {
    engine::Scene* scene = engine::director().runningScene();
    return scene ? shownNodes(*scene) : std::vector<ShownNode>();
}

std::vector<std::string> ScriptedPlayer::takeSounds() {
    return engine::audio().takeStartedEffects();
}

std::vector<JavaCall> ScriptedPlayer::takeCalls() {
    // Leaves an empty list behind, so no call is reported twice.
    return std::exchange(activity_->calls, {});
}

}  // namespace dandrelle::playtest
