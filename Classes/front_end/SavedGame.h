#pragma once

// The title screen's bookkeeping.

namespace dandrelle {

/// Writes a new game's starting state on the very first launch; later, loads the level, the names and her growth.
void openSavedGame();
/// Fills the memory game's table of card pairs and tidies the dish. Only the first call of a run does anything.
void prepareRun();

}  // namespace dandrelle
