#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>

#include "tools/playtest/ScriptedPlayer.h"

namespace dandrelle::soak {

/// Watches a run for what must never happen, and throws `std::runtime_error` when it does.
class Watchdog {
public:
    explicit Watchdog(const playtest::ScriptedPlayer& player) : player_(player) {}

    /// Call after every step that the game has run in the foreground.
    void afterStep();
    /// The game has been launched anew.
    void restarted();

    long steps() const { return steps_; }

private:
    void checkLock();
    void checkModalFlags();
    void checkMemory();

    const playtest::ScriptedPlayer& player_;
    long steps_ = 0;
    int lockedSteps_ = 0;
    /// For each flag, how many checks in a row have found it set without its popup.
    std::map<std::string, int> orphaned_;
    /// The heap in use when the map was first shown.
    std::optional<std::size_t> firstHeap_;
};

}  // namespace dandrelle::soak
