#pragma once

// The instruments that the game and the bare loop are both measured with.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

namespace dandrelle::bench {

inline constexpr int kWindowWidth = 576;
inline constexpr int kWindowHeight = 960;

/// What a trial has measured, by name. It runs in a process of its own, and prints these as its one line.
using Figures = nlohmann::json;

/// On a clock that all processes share.
inline double nowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

template <class Work>
double millisecondsFor(Work work) {
    const double start = nowMs();
    work();
    return nowMs() - start;
}

/// The value that this share of the samples does not exceed.
inline double percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples.at(static_cast<std::size_t>(std::lround(share * static_cast<double>(samples.size() - 1))));
}

inline double median(std::vector<double> samples) {
    return percentile(std::move(samples), 0.5);
}

/// Presenting a frame only queues it. This waits until its last pixel is there.
inline void finishDrawing() {
    static const auto glFinish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    glFinish();
}

/// The processor time of all this process's threads together.
inline double processorMs() {
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

/// Lets the process settle for half a second, and then measures on a thread of its own how much of a core it uses over
/// three seconds, in percent. Then it posts `SDL_QUIT`, to end the loop that waits for events meanwhile.
inline std::future<double> measureLoadUntilQuit() {
    using namespace std::chrono_literals;
    return std::async(std::launch::async, [] {
        std::this_thread::sleep_for(500ms);
        const double before = processorMs();
        const double elapsed = millisecondsFor([] { std::this_thread::sleep_for(3s); });
        const double used = processorMs() - before;
        SDL_Event quit{.type = SDL_QUIT};
        SDL_PushEvent(&quit);
        return 100 * used / elapsed;
    });
}

/// The most memory that this process has had resident.
inline double peakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

}  // namespace dandrelle::bench
