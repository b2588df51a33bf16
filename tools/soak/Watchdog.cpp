/*
 * Counts steps and checks the game as it runs: the input lock after every step, and missing files,
 * popup flags, scenes, nodes and heap every half second while a scene is running. A check that
 * fails throws, which ends the run. The lock and popup checks need a fault to last, so their
 * counters go back to 0 as soon as it is gone or the game restarts.
 */
#include "tools/soak/Watchdog.h"

#include <fmt/format.h>
#include <malloc.h>

#include <algorithm>
#include <stdexcept>

#include "core/Globals.h"

namespace dandrelle::soak {

namespace {

/// Five seconds, and the few steps by which a chain of timers lags.
constexpr int kLongestLock = 5 * kStepsPerSecond + 3;
constexpr int kStepsPerCheck = kStepsPerSecond / 2;
/// The card's flag outlasts its name box by a second, on purpose.
constexpr int kOrphanedChecksAllowed = 3;

constexpr int kMostScenes = 4;
constexpr std::size_t kMostNodes = 5000;
/// Room for what is loaded once and kept: skeletons, glyphs, shaders.
constexpr std::size_t kMostRise = 64 << 20;

struct Popup {
    const char* flagName;
    // A reference, so each check reads the live flag.
    const bool& flag;
    /// How the name of one of its pictures starts.
    std::vector<std::string_view> pictures;
};

std::vector<Popup> popups() {
    return {
        {"is_levelupgrade", is_levelupgrade, {"LevelUp_Popup"}},
        {"Is_CharLayerOpen", Is_CharLayerOpen, {"charlayer_Popup", "EditNameMain"}},
        {"isTryPopupOpen", isTryPopupOpen, {"congrates_bg"}},
        {"IsFoodShopOPen", IsFoodShopOPen, {"Eatingview_shop_Backgrounds"}},
        {"ISCameraPopupOpen", ISCameraPopupOpen, {"DressUp_Frame.png"}},
        {"Is_boardpopup", Is_boardpopup, {"Highest Score  Popup"}},
        {"isMultiLanguagePopupOpen", isMultiLanguagePopupOpen, {"PopUp_Box"}},
    };
}

bool isShown(const Popup& popup, const std::vector<playtest::ShownNode>& nodes) {
    constexpr Rect kWindow{0, 0, kDesignSize.width, kDesignSize.height};
    return std::ranges::any_of(nodes, [&](const playtest::ShownNode& node) {
        // A popup parked wholly outside the window counts as not shown.
        return node.box.intersects(kWindow) && std::ranges::any_of(popup.pictures, [&](std::string_view start) {
                   return node.name.starts_with(start);
               });
    });
}

std::size_t countNodes(const Node& node) {
    std::size_t count = 1;
    for (const auto& child : node.children()) {
        count += countNodes(*child);
    }
    return count;
}

std::size_t heapInUse() {
    const auto heap = mallinfo2();
    // Large blocks that malloc maps on their own are missing from uordblks, so hblkhd is added.
    return heap.uordblks + heap.hblkhd;
}

void require(bool condition, const std::string& otherwise) {
    if (!condition) throw std::runtime_error(otherwise);
}

}  // namespace

void Watchdog::afterStep() {
    checkLock();
    // The step is counted before the other tests, so time passes even when no scene is running.
    if (++steps_ % kStepsPerCheck != 0 || !director().runningScene()) return;
    if (!files().missing().empty()) throw std::runtime_error("missing: " + *files().missing().begin());
    checkModalFlags();
    checkMemory();
}

void Watchdog::restarted() {
    lockedSteps_ = 0;
    orphaned_.clear();
}

void Watchdog::checkLock() {
    lockedSteps_ = player_.isLocked() ? lockedSteps_ + 1 : 0;
    if (lockedSteps_ > kLongestLock) throw std::runtime_error("input has been locked for more than 5 s");
}

void Watchdog::checkModalFlags() {
    for (const Popup& popup : popups()) {
        int& checks = orphaned_[popup.flagName];
        // The fourth bad check in a row throws. At two checks a second, a flag may stay on alone
        // for about 1.5 s.
        checks = popup.flag && !isShown(popup, player_.nodes()) ? checks + 1 : 0;
        require(checks <= kOrphanedChecksAllowed, fmt::format("{} is set without its popup", popup.flagName));
    }
}

void Watchdog::checkMemory() {
    require(director().sceneCount() <= kMostScenes, "scenes pile up");
    // Needs a running scene, which afterStep() has made sure of.
    require(countNodes(*director().runningScene()) <= kMostNodes, "nodes pile up");

    // Like is compared with like: the same screen, without the pictures that are merely cached.
    if (player_.screen() != "LevelScreen") return;
    textures().removeUnused();
    const std::size_t heap = heapInUse();
    // The first visit sets the mark, and restarts keep it. From 100 MiB, the run fails above 164
    // MiB.
    if (!firstHeap_) firstHeap_ = heap;
    require(heap <= *firstHeap_ + kMostRise, "memory keeps growing");
}

}  // namespace dandrelle::soak
