/*
 * Builds a shop food from its stock entry and uses the restocking bar as the sole record of
 * whether it can be sold. Selling empties the bar, and the refill animation makes the food
 * available again.
 */
#include "feeding_room/ShopFood.h"

#include "core/Drawing.h"
#include "core/Random.h"
#include "feeding_room/ShopStock.h"

namespace dandrelle {

namespace {

constexpr float kFull = 100;

}  // namespace

bool ShopFood::init() {
    const ShelfPlace& place = foodCategory(category_).foods.at(item_ - 1);
    const std::string food = shopPicture(category_, item_);
    setPicture(place.pieces.empty() ? food : "foodshop_thumb4_plate.png");
    setPosition(shelfPosition(category_, item_));

    addFoodShadow(*this, {place.shadowX.value_or(size().width / 2), place.shadowY})->setScale(1.2F);
    const auto frame = createSprite(*this, "shop_itemProgress_bar.png", place.barAt, -1);
    restockBar_ = createGauge(*frame, "shop_itemProgress.png", Gauge::Fill::FromLeft, frame->size().centre(), kFull);
    for (const Vec2 piece : place.pieces) {
        createSprite(*this, food, piece, 2);
    }
    return true;
}

bool ShopFood::isInStock() const {
    // The exact comparison holds because the bar starts at kFull and the refill ends on that same
    // value.
    return restockBar_->percent() == kFull;
}

void ShopFood::sell() {
    const auto seconds = static_cast<float>(randomBetween(25, 40));
    restockBar_->setPercent(0);
    // With 30 drawn, the food is back 33 seconds after the sale: 3 empty, 30 filling.
    restockBar_->runAction(sequence(delay(3), progressFromTo(seconds, 0, kFull)));
}

}  // namespace dandrelle
