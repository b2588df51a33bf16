/*
 * Runs either a single trial in this process, printing its figures, or the whole report, ending
 * with the number of missed targets. Both happen after the environment is prepared, because SDL
 * and Mesa read those variables when they start up. An exception on either path becomes a message
 * on standard error and a failing exit code.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "tools/bench/Report.h"
#include "tools/bench/Trials.h"

namespace {

using namespace dandrelle::bench;

/// The same conditions on every machine: no display, no speakers, no graphics card.
void useSoftwareDevices() {
    // The last argument makes each setting replace one already present in the caller's
    // environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
}

Figures measure(const std::string& trial) {
    if (trial == "start") return measureStart();
    if (trial == "next level") return measureNextLevel();
    if (trial == "memory") return measureMemory();
    if (trial == "minimised") return measureMinimised();
    for (const Opening& opening : openings()) {
        for (const std::string_view name : kNames) {
            if (trial == openingTrial(opening, name)) return measureOpening(opening, name);
        }
    }
    // Whatever is left must match a view's name exactly, so a view may not share a name with the
    // trials tested above.
    const auto view = std::ranges::find(views(), trial, &View::name);
    if (view == views().end()) throw std::runtime_error("there is no trial called " + trial);
    return measureView(*view);
}

}  // namespace

int main(int argc, char** argv) try {
    std::string only;
    std::string trial;

    CLI::App commandLine("Measures Dandrelle beside a bare SDL loop, on Mesa's software renderer.", "bench");
    commandLine.add_option("--only", only, "Just the rows whose names hold this")->type_name("TEXT");
    commandLine.add_option("--trial", trial, "One trial in this process, as JSON; for a profiler")->type_name("NAME");
    CLI11_PARSE(commandLine, argc, argv);

    useSoftwareDevices();
    // A named trial takes precedence, and `--only` then has no effect.
    if (!trial.empty()) {
        std::cout << measure(trial) << '\n';
        return EXIT_SUCCESS;
    }
    const int missed = printReport(only);
    // Missed targets are only reported: the exit code stays a success.
    std::cout << (missed == 0 ? "Every target is reached.\n" : fmt::format("Targets missed (!): {}\n", missed));
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "bench: " << error.what() << '\n';
    return EXIT_FAILURE;
}
