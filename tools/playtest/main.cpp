/*
 * Reads commands from standard input, one to a line, and writes one answer for each to standard
 * output until the input ends. A single player lives through the whole loop, so each command meets
 * the state that the earlier ones left behind.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "desktop/Folders.h"
#include "engine/platform/Log.h"
#include "tools/playtest/Commands.h"
#include "tools/playtest/ScriptedPlayer.h"

int main(int argc, char** argv) try {
    using namespace dandrelle;
    playtest::PlayerOptions options;
    bool verbose = false;

    CLI::App commandLine("Plays Dandrelle without a window, and answers each command with a line of JSON.", "playtest");
    commandLine.footer(playtest::kCommandHelp);
    commandLine.add_option("--data", options.dataFolder, "Where the game is saved [a temporary folder]")
        ->type_name("DIR");
    commandLine.add_option("--seed", options.seed, "Fixes the random numbers [1]")->type_name("N");
    commandLine.add_option("--language", options.language, "The device's language [en]")->type_name("CODE");
    commandLine.add_flag("--verbose", verbose, "Show debug log lines");
    // Returns from main on --help or a bad option, before any player is built.
    CLI11_PARSE(commandLine, argc, argv);

    engine::setLogSink(engine::consoleLog(verbose));
    options.assetFolder = desktop::assetFolder();
    playtest::ScriptedPlayer player(std::move(options));
    for (std::string line; std::getline(std::cin, line);) {
        // Flushed each time, because a program at the other end of a pipe may wait for this answer
        // before it sends more.
        std::cout << playtest::answer(player, line) << '\n' << std::flush;
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return EXIT_FAILURE;
}
