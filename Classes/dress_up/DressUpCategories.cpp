/*
 * Builds the list of categories that the dress-up panel offers at each stage. The clothes differ
 * by stage, and the same five categories for the crown and the room are appended to them. The
 * lists are built on the first call and kept for the whole run, so references to them and
 * addresses of their entries stay valid; `DressupView` relies on that when it looks for the first
 * category.
 */
#include "dress_up/DressUpCategories.h"

#include "baby/Baby.h"

namespace dandrelle {

namespace {

constexpr std::string_view kAnyPrompt = "Choose your favorite one.mp3";
constexpr Vec2 kOnHer{387, 446};

// A category that names no prompt gets the general one, as the toddler's and the girl's clothes
// do. The burst is placed on her for every category, even those that change the room.
DecorationCategory category(keys::Key key, int items, std::string_view icon, std::string_view thumbnail,
                            std::string_view prompt = kAnyPrompt, float burstDelay = 0.4F) {
    return {.key = key,
            .items = items,
            .icon = icon,
            .thumbnail = thumbnail,
            .prompt = prompt,
            .burstAt = kOnHer,
            .burstDelay = burstDelay};
}

// Takes the clothes by value, so the stage's own list is not changed by the insertion. Crown
// thumbnails and the number of carpets are parameters because they vary by stage; the other counts
// are shared.
DecorationCategories withCrownAndRoom(DecorationCategories clothes, std::string_view crowns, int carpets) {
    using namespace keys;
    clothes.insert(clothes.end(), {
                                      category(kCrown, 9, "DressUp_MainIcon_Crown.png", crowns, "Select the Crown.mp3"),
                                      category(kDressUpCarpet, carpets, "DressUp_MainIcon_Carpet.png",
                                               "DressUp_Carpet_Thumb_%d.png", "Choose the carpet.mp3"),
                                      category(kDressUpFloor, 9, "DressUp_MainIcon_Floor.png",
                                               "DressUp_Floor_Thumb_%d.png", "Choose the floor.mp3", 0),
                                      category(kDressUpShelf, 7, "DressUp_MainIcon_ShelfObject.png",
                                               "DressUp_Shelf_Thumb_%d.png", "Choose the Saw Peace.mp3"),
                                      category(kDressUpWall, 9, "DressUp_MainIcon_Wall.png",
                                               "DressUp_Wall_Thumb_%d.png", "Pick a great Wall.mp3", 0),
                                  });
    return clothes;
}

}  // namespace

const DecorationCategories& dressUpCategories(Stage stage) {
    using namespace keys;
    static const DecorationCategories newborn{
        category(kPacifier, 10, "DressUp_MainIcon_CH1_1.png", "DressUp_Char1_1_%d.png", "select a soothe for baby.mp3"),
        category(kDiaper, 6, "DressUp_MainIcon_CH1_2.png", "DressUp_Char1_2_%d.png",
                 "select your favourite diaper.mp3"),
    };
    static const DecorationCategories toddler{
        category(kDress, 5, "DressUp_MainIcon_CH2_1.png", "DressUp_Char2_1_%d.png"),
        category(kShoes, 6, "DressUp_MainIcon_CH2_2.png", "DressUp_Char2_2_%d.png"),
    };
    static const DecorationCategories girl{
        category(kTop, 6, "DressUp_MainIcon_CH3_1.png", "DressUp_Char3_1_%d.png"),
        category(kBottom, 6, "DressUp_MainIcon_CH3_2.png", "DressUp_Char3_2_%d.png"),
        category(kDress, 5, "DressUp_MainIcon_CH3_3.png", "DressUp_Char3_3_%d.png"),
        category(kShoes, 7, "DressUp_MainIcon_CH3_4.png", "DressUp_Char3_4_%d.png"),
    };
    // Has to come after the three clothes lists, which it copies. The newborn and the toddler end
    // up with 2 + 5 = 7 categories, the girl with 4 + 5 = 9, and she has 7 carpets where the
    // others have 9.
    static const ByStage<DecorationCategories> all{
        .newborn = withCrownAndRoom(newborn, "DressUp_Char1_3_%d.png", 9),
        .toddler = withCrownAndRoom(toddler, "DressUp_Char2_3_%d.png", 9),
        .girl = withCrownAndRoom(girl, "DressUp_Char3_5_%d.png", 7),
    };
    return all[stage];
}

}  // namespace dandrelle
