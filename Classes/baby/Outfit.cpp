/*
 * Loads the chosen pieces from the store into globals and turns those numbers into visible slots
 * on the baby. Each wear function hides a whole group of slots before it shows one piece, so
 * calling it again replaces the old piece. The load functions must run before dress, which reads
 * only the globals.
 */
#include "baby/Outfit.h"

#include "core/Format.h"
#include "core/Globals.h"
#include "core/Keys.h"

namespace dandrelle {

namespace {

constexpr int kDressWithSleeves = 3;
constexpr std::string_view kDefaultDress = "Defalt_Dress";

void showItem(Baby& baby, std::string_view pattern, int item) {
    if (item != 0) ShowSlot(baby, getFormatedString(pattern, item));
}

void wear(Baby& baby, std::string_view group, std::string_view pattern, int item) {
    HideSlotSubStr(baby, group);
    showItem(baby, pattern, item);
}

/// A stored number that names no piece counts as none.
int storedPiece(keys::Key key, int pieces) {
    const int item = store().getInt(key);
    // The upper bound is itself a valid piece: with 7 pairs of shoes, 7 is kept while 8 and -1
    // become 0.
    return item >= 0 && item <= pieces ? item : 0;
}

void dressToddler(Baby& baby, DressingRule::DefaultDress defaultDress) {
    using enum DressingRule::DefaultDress;
    if (Set_Dress_Dress != 0 && defaultDress == Hidden) HideSlot(baby, kDefaultDress);
    if (Set_Dress_Dress != 0 && defaultDress == HiddenWithSleeves) showDefaultDress(baby, false);
    wearToddlerDress(baby, Set_Dress_Dress);
    wearShoes(baby, Set_Dress_Shoes);
}

void dressGirl(Baby& baby) {
    // With top 2 and no bottom, both become 2; with top 2 and bottom 5, both stay as they are. A
    // full dress then sets the two to 0.
    if (Set_Dress_Bottom == 0) Set_Dress_Bottom = Set_Dress_Top;
    if (Set_Dress_Top == 0) Set_Dress_Top = Set_Dress_Bottom;
    if (Set_Dress_Dress != 0) Set_Dress_Top = Set_Dress_Bottom = 0;
    wearGirlClothes(baby, Set_Dress_Top, Set_Dress_Bottom, Set_Dress_Dress);
    wearShoes(baby, Set_Dress_Shoes);
}

}  // namespace

void loadOutfit() {
    Set_Dress_Crown = storedPiece(keys::kCrown, 9);
    if (WhichCharacter == Stage::Newborn) {
        Set_Dress_Diper = storedPiece(keys::kDiaper, 6);
        // The dress and shoe globals keep their former values here, which does no harm to a
        // newborn because dress does not read them for her.
        return;
    }
    Set_Dress_Dress = storedPiece(keys::kDress, 5);
    Set_Dress_Shoes = storedPiece(keys::kShoes, 7);
    if (WhichCharacter == Stage::Girl) {
        Set_Dress_Top = storedPiece(keys::kTop, 6);
        Set_Dress_Bottom = storedPiece(keys::kBottom, 6);
    }
}

void loadPacifier() {
    if (WhichCharacter == Stage::Newborn) Set_Dress_Pacifire = storedPiece(keys::kPacifier, 10);
}

void dress(Baby& baby, const DressingRule& rule) {
    switch (WhichCharacter) {
        case Stage::Newborn:
            wearPacifier(baby, Set_Dress_Pacifire);
            wearDiaper(baby, Set_Dress_Diper);
            break;
        case Stage::Toddler:
            dressToddler(baby, rule.defaultDress);
            break;
        case Stage::Girl:
            dressGirl(baby);
            break;
    }
    // This leaves before wearCrown, so a crown that already shows on her is neither changed nor
    // hidden.
    if (WhichCharacter == Stage::Girl && !rule.crownsGirl) return;
    // The lent crown is only passed on to wearCrown. The global stays 0, so the crown does not
    // count as chosen.
    const bool lentCrown = Set_Dress_Crown == 0 && rule.crownsNewborn && baby.stage() == Stage::Newborn;
    wearCrown(baby, lentCrown ? 1 : Set_Dress_Crown);
}

void wearPacifier(Baby& baby, int item) {
    wear(baby, "Object/pacifire", "Object/pacifire/Pacifier_%d", item);
}

void wearDiaper(Baby& baby, int item) {
    wear(baby, "Diper", "Diper/%d", item);
}

void wearCrown(Baby& baby, int item) {
    wear(baby, "Object/crown", "Object/crown/%d", item);
}

void wearShoes(Baby& baby, int item) {
    // The group covers both feet, so the right shoe can be shown only after this call; before it,
    // it would be hidden again.
    wear(baby, "Shoes", "Shoes/L_Shoes/%d", item);
    showItem(baby, "Shoes/R_Shoes/%d", item);
}

void wearToddlerDress(Baby& baby, int item) {
    wear(baby, "Dress_Up", "Dress_Up/Dress_%d/Dress", item);
    // Dress 3 keeps its sleeves in slots of their own. They belong to the same group, so the next
    // dress hides them too.
    if (item != kDressWithSleeves) return;
    showItem(baby, "Dress_Up/Dress_%d/L_Silv", item);
    showItem(baby, "Dress_Up/Dress_%d/R_Silv", item);
}

void wearGirlClothes(Baby& baby, int top, int bottom, int fullDress) {
    wear(baby, "Dress_Up/Top", "Dress_Up/Top/%d", top);
    wear(baby, "Dress_Up/Bottom", "Dress_Up/Bottom/%d", bottom);
    wear(baby, "Dress_Up/Full", "Dress_Up/Full/%d", fullDress);
    // Her default dress shows only when all three numbers are 0; a single piece is enough to hide
    // it.
    setSlotAlpha(baby, "Dress", top == 0 && bottom == 0 && fullDress == 0 ? 1 : 0);
}

void showDefaultDress(Baby& baby, bool shown) {
    for (const std::string_view slot : {kDefaultDress, std::string_view("R_Silv"), std::string_view("L_Silv")}) {
        setSlotAlpha(baby, slot, shown ? 1 : 0);
    }
}

}  // namespace dandrelle
