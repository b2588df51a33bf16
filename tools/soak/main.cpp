/*
 * Forks one process per run, with consecutive seeds and at most --jobs at a time, and counts the
 * runs that exit with success. A child plays one Toddler and returns its verdict as its exit
 * status. The parent maps each process to its seed, so that it can name the seed even of a run
 * that died without a word. The whole succeeds only if every run did.
 */
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <map>

#include "desktop/Folders.h"
#include "engine/platform/Log.h"
#include "tools/soak/Toddler.h"

namespace {

struct Options {
    std::uint32_t seed = 1;
    std::uint32_t runs = 6;
    double minutes = 10;
    std::size_t jobs = 1;
    bool verbose = false;
};

int playOnce(std::uint32_t seed, const Options& options) {
    engine::setLogSink(engine::consoleLog(options.verbose));
    // Built outside the try, since the handler asks it for its whereabouts. What the constructor
    // throws goes to main's handler, still in the child.
    dandrelle::soak::Toddler toddler(dandrelle::desktop::assetFolder(), seed);
    try {
        toddler.play(options.minutes);
    } catch (const std::exception& fault) {
        fmt::print("seed {}: {}, {}\n", seed, fault.what(), toddler.whereabouts());
        return EXIT_FAILURE;
    }
    fmt::print("seed {}: {}\n", seed, toddler.summary());
    return EXIT_SUCCESS;
}

/// Waits for one of the runs to end, and says whether it passed.
bool reap(std::map<pid_t, std::uint32_t>& running, const Options& options) {
    int status = 0;
    // Needs at least one entry in running; otherwise wait() fails and there is no seed to read.
    const auto run = running.extract(wait(&status));
    // A run killed by a signal has no exit status, so WIFEXITED comes first.
    const bool passed = WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
    if (!passed) fmt::print("FAILED: soak --seed {} --runs 1 --minutes {}\n", run.mapped(), options.minutes);
    return passed;
}

}  // namespace

int main(int argc, char** argv) try {
    Options options;
    CLI::App commandLine("Plays Dandrelle like a toddler, and fails when the game does.", "soak");
    commandLine.add_option("--seed", options.seed, "The first run's seed; each further run takes the next [1]");
    commandLine.add_option("--runs", options.runs, "How many runs; six in a row start from every kind of save [6]");
    commandLine.add_option("--minutes", options.minutes, "Game time of each run [10]")->check(CLI::PositiveNumber);
    commandLine.add_option("--jobs", options.jobs, "Runs at a time [1]")->check(CLI::PositiveNumber);
    commandLine.add_flag("--verbose", options.verbose, "Show debug log lines");
    CLI11_PARSE(commandLine, argc, argv);

    // Each run has a process of its own, so that even a crash or a sanitizer's report is told with its seed.
    std::map<pid_t, std::uint32_t> running;
    std::uint32_t passed = 0;
    for (std::uint32_t run = 0; run < options.runs; ++run) {
        if (running.size() == options.jobs) passed += reap(running, options) ? 1 : 0;
        // Text still buffered at the fork would be printed by parent and child alike.
        std::fflush(stdout);
        const pid_t child = fork();
        if (child < 0) throw std::runtime_error("cannot start a run");
        // The child leaves here and must not go on to start runs itself.
        if (child == 0) return playOnce(options.seed + run, options);
        running.emplace(child, options.seed + run);
    }
    while (!running.empty()) {
        passed += reap(running, options) ? 1 : 0;
    }
    fmt::print("{} of {} runs of {} minutes went well\n", passed, options.runs, options.minutes);
    return passed == options.runs ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "soak: {}\n", error.what());
    return EXIT_FAILURE;
}
