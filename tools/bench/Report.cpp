#include "tools/bench/Report.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "tools/bench/Measuring.h"
#include "tools/bench/Views.h"

namespace dandrelle::bench {

namespace {

// The targets. Times are in milliseconds.
constexpr double kTimesTheBareLoop = 2;
constexpr double kSlowFrame = 16.7;
constexpr double kStep = 0.15;
constexpr double kEnter = 150;
constexpr double kNextLevel = 16;
constexpr double kMegabytesAboveTheBareLoop = 150;
/// In percent of a core, while minimised. What waiting for events costs depends on the machine and its drivers, and
/// what the game does on top of it does not grow with that: hence a margin rather than a multiple.
constexpr double kPointsAboveTheBareLoop = 1;
/// Her name in emoji against her name in letters.
constexpr double kTimesTheLetters = 1.3;
/// Each opening's figure is the median of this many.
constexpr int kOpeningRuns = 3;

/// Runs a program that lies beside this one, and returns what it has measured.
Figures run(std::string_view program, std::string_view arguments = {}) {
    const auto path = std::filesystem::read_symlink("/proc/self/exe").replace_filename(program);
    const std::string command = fmt::format("exec '{}' {}", path.string(), arguments);
    std::FILE* output = popen(command.c_str(), "r");
    if (!output) throw std::runtime_error("cannot start " + command);
    Figures figures = Figures::parse(output, nullptr, /*allow_exceptions=*/false);
    if (pclose(output) != 0 || !figures.is_object()) throw std::runtime_error("this failed: " + command);
    return figures;
}

Figures runBareLoop() {
    return run("bare_loop");
}

Figures runTrial(std::string_view name) {
    return run("bench", fmt::format("--trial '{}'", name));
}

/// From before the process exists; the median of a few starts.
double timeToFirstPicture(Figures (*start)()) {
    std::vector<double> times(5);
    std::ranges::generate(times, [start] {
        const double startedAt = nowMs();
        return start().at("firstPictureAt").get<double>() - startedAt;
    });
    return median(times);
}

class Report {
public:
    void printViewHeading() const {
        constexpr std::string_view kColumns = "{:<26}{:>8}{:>8}{:>8} {:>8} {:>8} {:>8}\n";
        fmt::print(kColumns, "in ms", "bare", "frame", "ratio", "99 %", "step", "enter");
        fmt::print(kColumns, "at most", "", "", kTimesTheBareLoop, kSlowFrame, kStep, kEnter);
    }

    /// The bare loop runs anew for each row, so that both meet the machine in the same mood.
    void printView(std::string_view name) {
        const double bare = runBareLoop().at("frame");
        const Figures game = runTrial(name);
        const double frame = game.at("frame");
        fmt::print("{:<26}{:8.2f}{:8.2f}{}{}{}{}\n", name, bare, frame, cell(frame / bare, kTimesTheBareLoop, 2),
                   cell(game.at("slowFrame"), kSlowFrame, 1), cell(game.at("step"), kStep, 3),
                   cell(game.at("enter"), kEnter, 0));
    }

    void printOpeningHeading() const {
        constexpr std::string_view kColumns = "{:<26}{:>8}{:>8}{:>8}\n";
        fmt::print(kColumns, "opening, longest frame ms", kNames[0], kNames[1], "ratio");
        fmt::print(kColumns, "at most", "", "", kTimesTheLetters);
    }

    /// The names take turns, so that both meet the machine in the same mood.
    void printOpening(const Opening& opening) {
        std::array<std::vector<double>, std::size(kNames)> frames;
        for (int run = 0; run < kOpeningRuns; ++run) {
            for (std::size_t name = 0; name < std::size(kNames); ++name) {
                frames.at(name).push_back(runTrial(openingTrial(opening, kNames[name])).at("longestFrame"));
            }
        }
        const double letters = median(frames[0]);
        const double emoji = median(frames[1]);
        fmt::print("{:<26}{:8.1f}{:8.1f}{}\n", opening.name, letters, emoji,
                   cell(emoji / letters, kTimesTheLetters, 2));
    }

    void printNextLevel() { printLine("next level, ms", runTrial("next level").at("nextLevel"), kNextLevel); }

    void printStart() {
        const double bare = timeToFirstPicture(runBareLoop);
        const double game = timeToFirstPicture([] { return runTrial("start"); });
        printLine("first picture, ms", game, kTimesTheBareLoop * bare, bare);
    }

    void printMemory() {
        const double bare = runBareLoop().at("memory");
        printLine("peak memory, MB", runTrial("memory").at("memory"), bare + kMegabytesAboveTheBareLoop, bare);
    }

    void printMinimised() {
        const double bare = run("bare_loop", "--minimised").at("load");
        const Figures game = runTrial("minimised");
        printLine("minimised, frames", game.at("frames"), 0);
        printLine("minimised, % of a core", game.at("load"), bare + kPointsAboveTheBareLoop, bare, 1);
    }

    int missed() const { return missed_; }

private:
    /// A figure beyond its target is marked and counted.
    std::string cell(double figure, double target, int decimals) {
        if (figure > target) ++missed_;
        return fmt::format("{:8.{}f}{}", figure, decimals, figure > target ? '!' : ' ');
    }

    void printLine(std::string_view name, double figure, double target, std::optional<double> bare = {},
                   int targetDecimals = 0) {
        fmt::print("{:<26}{:>8}{} at most {:.{}f}\n", name, bare ? fmt::format("{:.1f}", *bare) : "",
                   cell(figure, target, 1), target, targetDecimals);
    }

    int missed_ = 0;
};

}  // namespace

int printReport(std::string_view only) {
    const auto isWanted = [only](std::string_view name) { return name.find(only) != std::string_view::npos; };
    Report report;
    report.printViewHeading();
    for (const View& view : views()) {
        if (isWanted(view.name)) report.printView(view.name);
    }
    if (std::ranges::any_of(openings(), [&](const Opening& opening) { return isWanted(opening.name); })) {
        report.printOpeningHeading();
        for (const Opening& opening : openings()) {
            if (isWanted(opening.name)) report.printOpening(opening);
        }
    }
    if (isWanted("next level")) report.printNextLevel();
    if (isWanted("first picture")) report.printStart();
    if (isWanted("peak memory")) report.printMemory();
    if (isWanted("minimised")) report.printMinimised();
    return report.missed();
}

}  // namespace dandrelle::bench
