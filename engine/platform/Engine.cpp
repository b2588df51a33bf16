#include "engine/platform/Engine.h"

#include <SDL.h>
#include <fmt/format.h>

#include <cstdlib>
#include <random>
#include <stdexcept>
#include <utility>

#include "engine/graphics/Renderer.h"
#include "engine/graphics/Surface.h"
#include "engine/input/Dispatcher.h"
#include "engine/platform/Chance.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/storage/AssetCache.h"
#include "engine/storage/Files.h"
#include "engine/storage/Store.h"

namespace engine {
namespace {

class NoJava final : public JavaBridge {
    bool callStatic(const JavaMethod&, const std::vector<JavaArgument>&) override { return false; }
    bool callOnResult(const JavaMethod&, const std::string&) override { return false; }
};

std::string localeLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string_view locale = value;
        const std::string_view language = locale.substr(0, locale.find_first_of("_.@-"));
        return std::string(language.size() == 2 ? language : "en");
    }
    return "en";
}

}  // namespace

/// Each may rely on those above it.
struct Engine::Services {
    explicit Services(EngineOptions chosen)
        : options(std::move(chosen)),
          random(options.seed ? *options.seed : std::random_device()()),
          files(options.assetDirectory, options.dataDirectory),
          store(std::filesystem::absolute(options.dataDirectory / kSaveFileName)),
          audio(files, options.sound),
          textures(files) {}

    EngineOptions options;
    ContextAttributes attributes;
    std::mt19937 random;
    std::int64_t steps = 0;
    bool inBackground = false;
    NoJava noJava;

    Files files;
    Store store;
    AssetCache assetCache;
    Audio audio;
    TextureCache textures;
    std::optional<Surface> surface;
    std::optional<Renderer> renderer;
    std::unique_ptr<Application> application;
    Dispatcher dispatcher;
    Director director;
};

namespace {

Engine::Services* current = nullptr;

Engine::Services& services() {
    if (!current) throw std::logic_error("a service of the engine was used while no engine exists");
    return *current;
}

}  // namespace

Engine::Engine(EngineOptions options) {
    if (current) throw std::logic_error("there can be only one engine at a time");
    if (options.language.empty()) options.language = localeLanguage();
    services_ = std::make_unique<Services>(std::move(options));
    current = services_.get();
}

Engine::~Engine() {
    services_->dispatcher.forgetTouch();
    services_->director.shutDown();
    services_->application.reset();
    current = nullptr;
}

bool Engine::launch(std::unique_ptr<Application> application) {
    services_->application = std::move(application);
    services_->application->initGLContextAttrs();
    if (!services_->options.windowTitle.empty()) surface();
    return services_->application->applicationDidFinishLaunching();
}

void Engine::step() {
    ++services_->steps;
    services_->dispatcher.deliverEvents();
    services_->director.step();
    services_->audio.endStep();
    services_->store.endStep();
}

void Engine::draw() {
    renderer().drawFrame(services_->director.runningScene(), services_->director.windowSize());
}

bool Engine::saveScreenshot(const std::filesystem::path& path) {
    const Director& director = services_->director;
    return writePng(renderer().screenshot(director.runningScene(), director.windowSize()), path);
}

void Engine::enterBackground() {
    if (std::exchange(services_->inBackground, true)) return;
    if (services_->application) services_->application->applicationDidEnterBackground();
    services_->store.commit();
}

void Engine::enterForeground() {
    if (!std::exchange(services_->inBackground, false)) return;
    if (services_->application) services_->application->applicationWillEnterForeground();
}

bool Engine::isInBackground() const {
    return services_->inBackground;
}

// The services, as the rest of the engine and the game reach them.

Application& application() {
    return *services().application;
}

AssetCache& assetCache() {
    return services().assetCache;
}

Audio& audio() {
    return services().audio;
}

Director& director() {
    return services().director;
}

Dispatcher& dispatcher() {
    return services().dispatcher;
}

Files& files() {
    return services().files;
}

JavaBridge& javaBridge() {
    return services().options.javaBridge ? *services().options.javaBridge : services().noJava;
}

Store& store() {
    return services().store;
}

TextureCache& textures() {
    return services().textures;
}

Surface& surface() {
    Engine::Services& all = services();
    if (all.surface) return *all.surface;
    const std::string& title = all.options.windowTitle;
    return all.surface.emplace(SurfaceOptions{.title = title,
                                              .offscreen = title.empty(),
                                              .size = all.options.windowSize,
                                              .waitsForDisplay = all.options.waitsForDisplay,
                                              .attributes = all.attributes});
}

Renderer& renderer() {
    Engine::Services& all = services();
    return all.renderer ? *all.renderer : all.renderer.emplace(surface(), all.textures);
}

void releaseAfterStep(Ptr<Node> node) {
    if (current) current->director.keepUntilStepEnds(std::move(node));
}

void setContextAttributes(const ContextAttributes& attributes) {
    services().attributes = attributes;
}

std::string deviceLanguage() {
    return services().options.language;
}

std::string setting(const std::string& name) {
    const auto& settings = services().options.settings;
    const auto found = settings.find(name);
    return found == settings.end() ? std::string() : found->second;
}

void showMessageBox(const std::string& title, const std::string& message) {
    const bool shown =
        !services().options.windowTitle.empty() &&
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(), surface().window()) == 0;
    if (!shown) logWarning(fmt::format("message box \"{}\": {}", title, message));
}

std::uint32_t randomNumber() {
    return static_cast<std::uint32_t>(services().random());
}

std::chrono::system_clock::time_point now() {
    using namespace std::chrono;
    if (!services().options.seed) return system_clock::now();
    constexpr auto kStart = sys_days(2024y / June / 1) + 12h;
    return kStart + nanoseconds(1s) * services().steps / kStepsPerSecond;
}

}  // namespace engine
