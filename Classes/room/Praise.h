#pragma once

// How the narrator and the baby answer when the player has done something nice.
#include "baby/Baby.h"

namespace dandrelle {

/// Silences every effect and praises the player, unless the guard is still busy with the last praise.
void Appriciation(Node& guard);

/// How rooms differ in her happy reaction.
struct Reaction {
    /// How the toddler and the girl laugh.
    std::string_view olderLaugh = "4_Phase_Laughing";
    /// Whether she leaves a contented smile for it.
    bool interruptsContent = false;
    /// Whether the pause after it is cut to whole seconds.
    bool wholeSeconds = true;
};

/// A happy reaction drawn at random, unless she sleeps or the guard is busy. It keeps the guard busy for a while.
void ToolCompleteAnimation(Baby& baby, Node& guard, const Reaction& reaction);

}  // namespace dandrelle
