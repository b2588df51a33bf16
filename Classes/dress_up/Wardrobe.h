#pragma once

// Changes the outfit one piece at a time: on the baby, in the globals and in the store. A piece is known by its key.
#include "baby/Baby.h"
#include "core/Keys.h"

namespace dandrelle {

/// The global of a piece of the outfit, or of a picture of the dress-up room.
int& chosenItem(keys::Key key);
/// Sets the key's global, and saves it at once.
void chooseItem(keys::Key key, int item);

/// Puts the piece on her; item 0 takes it off. The girl's top and bottom come and go together, and never with a dress.
/// A pacifier is shown but not kept.
void changePiece(Baby& baby, keys::Key key, int item);
/// How she shows off a new piece; empty for one that she has no move for.
std::string_view wearAnimation(Stage stage, keys::Key key);

}  // namespace dandrelle
