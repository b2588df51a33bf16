/*
 * Puts one piece of clothing on the baby and records the choice. changePiece picks the path by key
 * first and by the baby's stage last. Choices go through chooseItem, which writes the global and
 * the store together so that the two agree. The girl's clothes read those globals back to settle
 * what the other half of the outfit must be. wearAnimation is a plain lookup that changes nothing.
 */
#include "dress_up/Wardrobe.h"

#include <map>

#include "baby/Outfit.h"
#include "core/Globals.h"

namespace dandrelle {

namespace {

using namespace keys;

// With no bottom chosen, top 3 also sets bottom 3; with bottom 5 chosen, the bottom stays 5. Item
// 0 for either half clears both halves and the dress. All three globals must be settled before
// wearGirlClothes reads them.
void changeGirlClothes(Baby& baby, Key key, int item) {
    const bool twoPiece = item != 0 && key != kDress;
    for (const Key half : {kTop, kBottom}) {
        const int wanted = half == key || chosenItem(half) == 0 ? item : chosenItem(half);
        chooseItem(half, twoPiece ? wanted : 0);
    }
    chooseItem(kDress, twoPiece ? 0 : item);
    wearGirlClothes(baby, Set_Dress_Top, Set_Dress_Bottom, Set_Dress_Dress);
}

}  // namespace

// A key outside this table makes at() throw, so chooseItem fails before it saves anything.
int& chosenItem(Key key) {
    static const std::map<Key, int*> globals{
        {kPacifier, &Set_Dress_Pacifire},  {kDiaper, &Set_Dress_Diper},         {kCrown, &Set_Dress_Crown},
        {kDress, &Set_Dress_Dress},        {kShoes, &Set_Dress_Shoes},          {kTop, &Set_Dress_Top},
        {kBottom, &Set_Dress_Bottom},      {kDressUpCarpet, &Set_Dress_Carpet}, {kDressUpFloor, &Set_Dress_Floor},
        {kDressUpShelf, &Set_Dress_Shelf}, {kDressUpWall, &Set_Dress_Wall},
    };
    return *globals.at(key);
}

void chooseItem(Key key, int item) {
    chosenItem(key) = item;
    store().setInt(key, item);
    store().flush();
}

void changePiece(Baby& baby, Key key, int item) {
    chooseItem(key, key == kPacifier ? 0 : item);
    if (key == kPacifier) {
        wearPacifier(baby, item);
    } else if (key == kDiaper) {
        wearDiaper(baby, item);
        // Item 0 gives this slot alpha 1, and a worn diaper gives it 0, so the two are not shown
        // together.
        setSlotAlpha(baby, "Chddi", item == 0 ? 1 : 0);
    } else if (key == kCrown) {
        wearCrown(baby, item);
    } else if (key == kShoes) {
        wearShoes(baby, item);
    } else if (baby.stage() == Stage::Toddler) {
        // For a toddler, every key not handled above ends here as a dress.
        wearToddlerDress(baby, item);
        showDefaultDress(baby, item == 0);
    } else {
        changeGirlClothes(baby, key, item);
    }
}

std::string_view wearAnimation(Stage stage, Key key) {
    using Moves = std::map<Key, std::string_view>;
    static const ByStage<Moves> moves{
        .newborn = {{kPacifier, "5_Phase_Pecifier_Use"},
                    {kDiaper, "5_Phase_Wear_Diper"},
                    {kCrown, "5_Phase_Crown_Wear"}},
        .toddler = {{kDress, "5_Phase_Cloth_Wear_1"}, {kShoes, "5_Phase_Cloth_Wear_4"}, {kCrown, "5_Phase_Crown_Wear"}},
        .girl = {{kTop, "5_Phase_Cloth_Wear_1"},
                 {kBottom, "5_Phase_Wear_Cloth_2"},
                 {kDress, "5_Phase_Wear_Cloth_3"},
                 {kShoes, "5_Phase_Wear_Cloth_3"}},
    };
    const auto move = moves[stage].find(key);
    return move == moves[stage].end() ? "" : move->second;
}

}  // namespace dandrelle
