#pragma once

#include <span>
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

}  // namespace dandrelle::bench
