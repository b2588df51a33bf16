/*
 * Holds the shop's stock as a constant table and answers questions about it by category and item
 * number. Both numbers start at 1 and are lowered by one at the lookup, where at() throws for a
 * number outside the table. Positions pass through one more step that spreads the two shelves
 * apart, so other code should ask shelfPosition rather than read `at`.
 */
#include "feeding_room/ShopStock.h"

#include "core/Drawing.h"
#include "core/Format.h"

namespace dandrelle {

namespace {

constexpr int kFoodsPerShelf = 3;
// Added to the height of items 1 to 3; the drop below is taken from items 4 to 6.
constexpr float kUpperShelfLift = 13;
constexpr float kLowerShelfDrop = 44;

// Order matters: an entry's place gives its category and item number, which also pick its picture
// files, so moving a line pairs a food with another's position.
const std::vector<FoodCategory> kStock{
    {"select some fresh vegetables and fruites.mp3",
     {
         {.at = {236, 658}, .barAt = {45, -20}},
         {.at = {389, 646}, .barAt = {55, -25}},
         {.at = {543, 637}, .barAt = {55, -25}},
         {.at = {223, 371}, .shadowY = 10},
         {.at = {384, 377}, .barAt = {65, -25}},
         {.at = {554, 377}, .shadowY = 10},
     }},
    {"Choose the snacks.mp3",
     {
         {.at = {219, 641}, .shadowX = 63, .shadowY = 2},
         {.at = {385, 629}, .barAt = {80, -20}, .shadowX = 63, .shadowY = 2},
         {.at = {554, 629}, .shadowX = 63, .shadowY = 2},
         {.at = {240, 359}, .barAt = {65, -20}, .shadowX = 63, .shadowY = 2},
         {.at = {392, 379}, .shadowX = 63, .shadowY = 2},
         {.at = {547, 367}, .shadowX = 63, .shadowY = 2},
     }},
    {"Select something to drink.mp3",
     {
         {.at = {208, 657}, .shadowX = 39, .shadowY = 5},
         {.at = {374, 676}, .barAt = {70, -17}, .shadowX = 50, .shadowY = 10},
         {.at = {546, 664}, .barAt = {70, -10}, .shadowX = 60, .shadowY = 15},
         {.at = {224, 390}, .barAt = {40, -20}, .shadowX = 39, .shadowY = 5},
         {.at = {410, 386}, .barAt = {45, -20}, .shadowX = 39, .shadowY = 10},
         {.at = {558, 380}, .barAt = {35, -20}, .shadowX = 35, .shadowY = 5},
     }},
    {"Choose your favorite Desert.mp3",
     {
         {.at = {233, 618}, .barAt = {65, -20}, .pieces = {{42, 36}, {90, 36}}},
         {.at = {395, 618}, .pieces = {{46, 26}, {94, 26}, {69, 47}}},
         {.at = {547, 618}, .pieces = {{43, 25}, {93, 25}}},
         {.at = {228, 350}, .pieces = {{40, 40}, {90, 40}}},
         {.at = {383, 350}, .pieces = {{44, 38}, {91, 30}}},
         {.at = {538, 350}, .pieces = {Vec2{69, 48}}},
     }},
};

}  // namespace

const FoodCategory& foodCategory(int category) {
    return kStock.at(category - 1);
}

Vec2 shelfPosition(int category, int item) {
    // In category 1, item 2 goes from 646 up to 659, and item 4 goes from 371 down to 327.
    const float shift = item <= kFoodsPerShelf ? kUpperShelfLift : -kLowerShelfDrop;
    return foodCategory(category).foods.at(item - 1).at + Vec2{0, shift};
}

std::string shopPicture(int category, int item) {
    return getFormatedString("shop_thum%d_item%d.png", category, item);
}

std::string dishPicture(int category, int item) {
    return getFormatedString("Eating_Food_%d_%d.png", category, item);
}

Ptr<Sprite> addFoodShadow(Sprite& food, Vec2 position) {
    return createSprite(food, "food_sedow.png", position, -1);
}

}  // namespace dandrelle
