#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Dispatcher.h"
#include "engine/platform/Engine.h"
#include "engine/platform/JavaBridge.h"
#include "engine/storage/Store.h"
#include "engine/storage/TemporaryFolder.h"
#include "tools/playtest/ShownNode.h"

namespace dandrelle::playtest {

struct PlayerOptions {
    std::filesystem::path assetFolder{};
    /// When empty, a temporary folder. Pictures go into `Pictures` inside it.
    std::filesystem::path dataFolder{};
    std::uint32_t seed = 1;
    std::string language = "en";
};

struct JavaCall {
    std::string method;
    std::vector<engine::JavaArgument> arguments{};

    bool operator==(const JavaCall&) const = default;
};

/// Plays the real game without a window, as fast as it can, from fresh globals. Points are in the design space.
/// A request that cannot be met, such as a touch before the launch, throws `std::runtime_error`.
class ScriptedPlayer {
public:
    explicit ScriptedPlayer(PlayerOptions options);
    ~ScriptedPlayer();

    /// Stores a value, before the launch.
    void set(const std::string& key, engine::Store::Value value);
    /// Runs the start-up and one step.
    void launch();
    /// Ends the game as closing its window does. The next launch finds what it saved.
    void quit();
    /// For the next launch.
    void setDeviceLanguage(std::string language);

    void step(int count = 1);
    void wait(double seconds);

    // Each of these delivers its event and runs one step.
    void press(engine::Vec2 point);
    void move(engine::Vec2 point);
    void release(engine::Vec2 point);
    void back();
    void type(std::string text);
    void enter();

    void background();
    void foreground();
    /// Writes the screen as a PNG of 768 by 1280.
    void shot(const std::filesystem::path& file);

    /// The class of the running scene's screen, or of the transition while one runs.
    std::string screen() const;
    /// Whether the game has switched the input off.
    bool isLocked() const;
    std::vector<ShownNode> nodes() const;
    /// The effects started, and the Java methods called, since each was last asked for.
    std::vector<std::string> takeSounds();
    std::vector<JavaCall> takeCalls();
    const std::filesystem::path& dataFolder() const { return options_.dataFolder; }

private:
    class RecordingActivity;

    void startEngine();
    engine::Engine& launchedEngine();
    void deliver(engine::InputEvent event);
    void deliverTyping(engine::InputEvent event);

    PlayerOptions options_;
    std::optional<engine::TemporaryFolder> temporaryFolder_;
    std::unique_ptr<RecordingActivity> activity_;
    std::unique_ptr<engine::Engine> engine_;
    bool launched_ = false;
};

}  // namespace dandrelle::playtest
