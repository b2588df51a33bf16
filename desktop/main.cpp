/*
 * Runs the game as a desktop program: main reads the command line into the engine options, then
 * play completes them, launches the game and stays in the window loop until that returns. The data
 * folder from the command line wins, as play fills it in only when it is empty. Standard
 * exceptions from either function end in main's handler, which prints them and returns failure.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "GameApplication.h"
#include "desktop/Activity.h"
#include "desktop/Folders.h"
#include "engine/platform/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/WindowLoop.h"

namespace {

constexpr const char* kControls =
    "Click or touch to play, and hold to drag. Escape goes back. The keyboard types her name, and Enter ends it.\n"
    "Photos go to your pictures folder.";

int play(engine::EngineOptions options) {
    using namespace dandrelle;
    // Declared before the engine so that it is destroyed after it; the options carry only a
    // pointer to it.
    desktop::Activity activity(desktop::picturesFolder());
    options.assetDirectory = desktop::assetFolder();
    if (options.dataDirectory.empty()) options.dataDirectory = desktop::dataFolder();
    options.javaBridge = &activity;
    options.windowTitle = "Dandrelle";
    options.sound = engine::Audio::Output::Speakers;

    engine::Engine engine(std::move(options));
    if (!engine.launch(std::make_unique<GameApplication>())) return EXIT_FAILURE;
    runWindowLoop(engine);
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) try {
    engine::EngineOptions options;
    bool verbose = false;

    CLI::App commandLine("Dandrelle: look after a baby girl, and watch her grow.", "dandrelle");
    commandLine.footer(kControls);
    commandLine.add_option("--data", options.dataDirectory, "Where the game is saved [$XDG_DATA_HOME/dandrelle]")
        ->type_name("DIR");
    commandLine
        .add_option("--tracking-id", options.settings["tracking-id"], "The analytics identifier; nothing is ever sent")
        ->type_name("ID");
    commandLine.add_flag("--verbose", verbose, "Show debug log lines");
    // The macro returns from main itself after a parse error or --help, so the game does not start
    // then.
    CLI11_PARSE(commandLine, argc, argv);

    engine::setLogSink(engine::consoleLog(verbose));
    return play(std::move(options));
} catch (const std::exception& error) {
    std::cerr << "dandrelle: " << error.what() << '\n';
    return EXIT_FAILURE;
}
