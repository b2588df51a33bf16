/*
 * Draws the scrolling row of plates and keeps it in step with the dish store. The constructor
 * makes the plates and serves each slot; after that, add and remove follow changes in the store,
 * while lift and putBack just hide and show a food. Touches are turned into slots by slotAt, and
 * foodAt and hasCartAt split its answer by whether the plate carries food. Scrolling rests on
 * MovementCounter: the layer's position and the look of both arrows are worked out from it, so a
 * change to it has to be followed by LayerMove and showArrows.
 */
#include "feeding_room/DishStrip.h"

#include <algorithm>

#include "core/Database.h"
#include "core/Drawing.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/Progress.h"
#include "core/Sounds.h"

namespace dandrelle {

namespace {

constexpr int kPlates = kDishSlots - 1;
constexpr int kPlatesInView = 3;
constexpr int kPlateZ = 1;
constexpr int kItemZ = 3;

/// A plate's picture reaches far below the plate, down to where the hearts land. A tap there is meant for a heart.
constexpr float kClearBelowPlate = 55;

// Capped at the number of plates, so that a food in the store's last slot never makes the row
// scroll further.
int foodsOnPlates() {
    return std::min(Database::getNumberOfFruit(), kPlates);
}

bool fitsInView() {
    return foodsOnPlates() <= kPlatesInView;
}

// A dimmed or hidden arrow fails the opacity test. This is what keeps MovementCounter within its
// range, since turn itself checks no bounds.
bool takesTap(const Sprite& arrow, const Touch& touch) {
    return arrow.opacity() == kOpaque && !arrow.isBusy() && arrow.isHit(touch.location);
}

}  // namespace

DishStrip::DishStrip(Node& room)
    : Dish_Layer(room.addChild(make<Layer>(), kDishZ)),
      Dish_Prev_Arrow(createSprite(room, "View1_Pre.png", {49, 433}, 1)),
      Dish_Next_Arrow(createSprite(room, "View1_Next.png", {725, 433}, 1)) {
    for (int slot = 1; slot <= kPlates; ++slot) {
        PlatePos.at(slot) = Database::getFruitPosition(slot);
        logDebug(getFormatedString("Name::%s", Database::GetFruit(slot)));
        // The place must be in the list before serve runs, because serve looks it up by slot.
        Plates.push_back({.plate = createSprite(*Dish_Layer, kPlatePicture, PlatePos.at(slot), kPlateZ)});
        serve(slot, 10);
    }
    if (!fitsInView()) {
        showArrows();
        return;
    }
    Dish_Prev_Arrow->setOpacity(0);
    Dish_Next_Arrow->setOpacity(0);
}

// The plates

std::optional<int> DishStrip::slotAt(const Touch& touch) const {
    // The layer slides as the row scrolls, so the touch is brought into its coordinates before it
    // is compared with the plates.
    const Vec2 point = Dish_Layer->toLocal(touch.location);
    const auto place = std::ranges::find_if(Plates, [&](const Place& candidate) {
        const Rect box = candidate.plate->boundingBox();
        // For a picture whose lower edge is at y 100, a touch at 150 is left to the hearts and one
        // at 155 counts.
        return box.contains(point) && point.y >= box.y + kClearBelowPlate;
    });
    if (place == Plates.end()) return std::nullopt;
    return static_cast<int>(place - Plates.begin()) + 1;
}

std::optional<int> DishStrip::foodAt(const Touch& touch) const {
    const std::optional<int> slot = slotAt(touch);
    return slot && Plates.at(*slot - 1).hasFood ? slot : std::nullopt;
}

bool DishStrip::hasCartAt(const Touch& touch) const {
    return slotAt(touch) && !foodAt(touch);
}

void DishStrip::serve(int slot, float raise) {
    const std::string food = Database::GetFruit(slot);
    // An empty slot and a food whose picture file is missing are treated alike: both get a cart.
    if (!food.empty() && files().exists(food)) return showFood(slot, food, PlatePos.at(slot) + Vec2{0, raise}, kItemZ);

    Place& place = placeOf(slot);
    if (place.item) place.item->removeFromParent();
    place.item = createSprite(*Dish_Layer, "Eating_view_shopping_cart.png", PlatePos.at(slot) + Vec2{0, 30}, kItemZ);
    place.hasFood = false;
}

void DishStrip::showFood(int slot, const std::string& food, Vec2 position, int zOrder) {
    Place& place = placeOf(slot);
    if (place.item) place.item->removeFromParent();
    place.item = createSprite(*Dish_Layer, food, position, zOrder);
    // The position given marks a point one fifth up the food's picture, so foods of different
    // heights stand on the plate at a similar level.
    place.item->setAnchor({0.5F, 0.2F});
    place.hasFood = true;
}

std::string DishStrip::lift(int slot) {
    Sprite& food = *placeOf(slot).item;
    // Scaling to 0 keeps the sprite and its picture, so putBack can restore it. The place still
    // counts as having food meanwhile.
    food.setScale(0);
    return food.picture();
}

void DishStrip::putBack(int slot) {
    placeOf(slot).item->setScale(1);
}

void DishStrip::add(const std::string& food, int slot) {
    if (slot > kPlates) return;
    showFood(slot, food, PlatePos.at(slot), kPlateZ);
    showArrows();
    // When everything fits in view, scale 0 hides both arrows whatever opacity showArrows has just
    // set.
    const float scale = fitsInView() ? 0 : 1;
    Dish_Prev_Arrow->setScale(scale);
    Dish_Next_Arrow->setScale(scale);
}

void DishStrip::remove(int slot) {
    Database::removeFruitAtIndex(slot);
    // The later foods have moved up a slot in the store, so every plate is served again, not just
    // the emptied one.
    for (int each = 1; each <= kPlates; ++each) {
        serve(each, 0);
    }
    if (fitsInView()) {
        // With four foods and the row scrolled by one, eating one leaves three. They fit, so the
        // row slides back to its start.
        MovementCounter = 0;
        LayerMove();
    }
    showArrows();
}

// Paging

bool DishStrip::touchArrows(const Touch& touch) {
    if (takesTap(*Dish_Next_Arrow, touch)) {
        NoofFood = Database::getNumberOfFruit();
        turn(*Dish_Next_Arrow, 1);
        return true;
    }
    if (takesTap(*Dish_Prev_Arrow, touch)) {
        loadFoodCount();
        turn(*Dish_Prev_Arrow, -1);
        return true;
    }
    return false;
}

void DishStrip::turn(Sprite& arrow, int plates) {
    MovementCounter += plates;
    TapButtonSound();
    TapEffect(arrow);
    LayerMove();
    logDebug(getFormatedString("MovementCounter=%d", MovementCounter));
    showArrows();
}

void DishStrip::LayerMove() {
    // The target is worked out from the counter and not from the present position, so a slide that
    // is cut short by a second tap still ends at the right plate.
    Dish_Layer->stopAllActions();
    Dish_Layer->runAction(moveTo(0.3F, {-Database::kSlotSpacing * static_cast<float>(MovementCounter), 0}));
}

void DishStrip::showArrows() {
    Dish_Prev_Arrow->setOpacity(MovementCounter > 0 ? kOpaque : kDimmed);
    // With five foods the right arrow stays lit at counters 0 and 1; at 2, 2 + 3 is no longer
    // below 5 and it dims.
    Dish_Next_Arrow->setOpacity(MovementCounter + kPlatesInView < foodsOnPlates() ? kOpaque : kDimmed);
}

}  // namespace dandrelle
