#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/platform/Application.h"
#include "engine/scene/Geometry.h"

namespace engine {

class JavaBridge;

/// What a host decides.
struct EngineOptions {
    std::filesystem::path assetDirectory{};
    /// Holds the saved game and whatever else the game writes. Made when it is missing.
    std::filesystem::path dataDirectory{};
    /// Fixes the random numbers, and has the clock count steps from a fixed date.
    std::optional<std::uint32_t> seed{};
    /// Two letters. When empty, the locale's.
    std::string language{};
    std::map<std::string, std::string> settings{};
    /// Must outlive the engine. Without one, no Java method is found.
    JavaBridge* javaBridge = nullptr;
    /// Without a title there is no window, and a drawing surface only from the first capture on.
    std::string windowTitle{};
    /// In pixels. When empty, as large as fits the screen.
    Size windowSize{};
    /// Whether drawing a frame waits for the display.
    bool waitsForDisplay = true;
    Audio::Output sound = Audio::Output::Record;
};

/// Owns every service: `director()`, `store()` and their like answer for the engine that exists.
/// There is one at a time, and a fresh one starts from nothing but its data folder.
class Engine {
public:
    static constexpr const char* kSaveFileName = "save.sqlite";

    explicit Engine(EngineOptions options);
    /// Discards every scene and saves the game.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Runs the application's start-up. Throws `std::runtime_error` when the window cannot be opened.
    bool launch(std::unique_ptr<Application> application);
    /// One step of 1/60 s: input, actions, updates, timers, a scene change, removed nodes, the store.
    void step();
    /// Shows the running scene in the window.
    void draw();
    /// Writes the running scene as a PNG. False when it could not be written.
    [[nodiscard]] bool saveScreenshot(const std::filesystem::path& path);

    /// Each tells the application, unless it is there already.
    void enterBackground();
    void enterForeground();
    bool isInBackground() const;

    struct Services;

private:
    std::unique_ptr<Services> services_;
};

}  // namespace engine
