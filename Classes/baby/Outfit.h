#pragma once

// What the baby wears, and the dressing rule that turns the outfit into visible slots.
#include "baby/Baby.h"

namespace dandrelle {

/// The ways in which screens differ when they dress her.
struct DressingRule {
    /// What becomes of the toddler's own dress under a chosen one, which covers it anyway.
    enum class DefaultDress { Kept, Hidden, HiddenWithSleeves };

    DefaultDress defaultDress = DefaultDress::Kept;
    /// The newborn wears crown 1 when no other is chosen.
    bool crownsNewborn = false;
    /// Whether the girl puts her chosen crown on.
    bool crownsGirl = true;
};

/// Loads the pieces of the current growth stage from the store into the globals.
void loadOutfit();
/// The pacifier is put away after a moment, so only some screens ask the store for it.
void loadPacifier();

/// Puts the outfit of the current growth stage on her. A top brings its bottom and a bottom its top; a full dress wins
/// over both. The globals follow that, the store does not.
void dress(Baby& baby, const DressingRule& rule = {});

// Each of these puts one piece on in place of the others of its kind. Item 0 takes the piece off.
void wearPacifier(Baby& baby, int item);
void wearDiaper(Baby& baby, int item);
void wearCrown(Baby& baby, int item);
void wearShoes(Baby& baby, int item);
void wearToddlerDress(Baby& baby, int item);
/// The girl's three pieces at once. With none of them she wears her default dress.
void wearGirlClothes(Baby& baby, int top, int bottom, int fullDress);
/// The toddler's own dress with its sleeves.
void showDefaultDress(Baby& baby, bool shown);

}  // namespace dandrelle
