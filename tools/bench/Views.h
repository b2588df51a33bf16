#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/Screens.h"

namespace dandrelle::bench {

class Rig;

/// A screen in one of its states: a row of the report.
struct View {
    std::string_view name;
    ScreenId screen;
    /// Changes the save before the screen is entered.
    void (*prepare)() = nullptr;
    /// Leads from the screen's first frame to the state.
    void (*reach)(Rig&) = nullptr;
};

/// Every screen after the splash, and the states in which some of them have the most to draw.
std::span<const View> views();

/// A popup that writes her name as it opens over a screen.
struct Opening {
    std::string_view name;
    ScreenId screen;
    /// Changes the save before the screen is entered.
    void (*prepare)();
    /// From a screen that takes touches.
    void (*open)(Rig&);
    /// Until it has come to rest.
    double seconds;
};

std::span<const Opening> openings();
/// Her names that each opening is measured with: letters, and then emoji.
inline constexpr std::string_view kNames[] = {"Mia", "\U0001F438\U0001F499"};
/// The name of the trial that opens it once with that name.
std::string openingTrial(const Opening& opening, std::string_view name);

}  // namespace dandrelle::bench
