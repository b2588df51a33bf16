/*
 * Runs the food shop as a layer of tabs, shelves and a basket. Touches go to the tabs first, then
 * to the foods, then to the close button. Choosing a tab changes Current_Category and rescales the
 * foods, which are all created at the start and merely hidden or shown. Taking a food sends a copy
 * to the basket, marks the original as sold, raises the food count and, if the dish store accepts
 * it, tells the feeding room which slot was filled. Closing is timed: the layer slides out, the
 * open flag is lowered, and then the shop removes itself.
 */
#include "feeding_room/EatingView_Shop.h"

#include "core/Database.h"
#include "core/Drawing.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/Random.h"
#include "core/TimedActions.h"
#include "feeding_room/Eating_View.h"
#include "feeding_room/ShopStock.h"

namespace dandrelle {

namespace {

/// What is taken lands between the basket's back and its front.
constexpr int kGoodsZ = 2;
constexpr int kFrontZ = 3;
constexpr float kCounterDrop = kTallScreenOffset / 1.2F;
constexpr float kTapLock = 0.5F;

// The landing spot varies between x 90 and 200 so that the goods spread over the basket. Nothing
// here removes the sprite, so the goods stay in the basket until the shop goes.
ActionPtr flyIntoBasket() {
    constexpr float kFlight = 0.3F;
    const Vec2 landing{randomBetween(90, 200), 169 - kTallScreenOffset};
    return spawn(moveTo(kFlight, landing), FxSoundAction::create("object put in basket (2).mp3", kFlight));
}

// Two shakes of 0.5 seconds and a slide of 0.4 make 1.4 seconds, the delay after which close
// removes the shop. Change the two together.
ActionPtr shakeAndSlideOut() {
    constexpr float kSlide = 0.4F;
    return sequence(repeat(2, moveBy(0.25F, {10, 0}), moveBy(0.25F, {-10, 0})),
                    spawn(moveBy(kSlide, {1500, 0}), FxSoundAction::create("pop up Window close.mp3", kSlide)));
}

}  // namespace

// Set-up

bool EatingView_Shop::init() {
    announce();
    openFlag_ = ModalFlag::raiseOn(*this, IsFoodShopOPen);
    // Everything visible hangs on this layer, so it must exist before Create_PlayArea, and one
    // action on it can carry the whole shop away.
    Shop_Layer = addChild(make<Layer>(), 1);
    scaleYOnTallScreen(*createSprite(*Shop_Layer, "Eatingview_shop_Backgrounds.png", kScreenCentre), 1.25F);
    Create_PlayArea();
    startListening();
    return true;
}

void EatingView_Shop::Create_PlayArea() {
    constexpr Vec2 kBasket{132, 132 - kCounterDrop};
    createSprite(*Shop_Layer, "foodshop_basket.png", kBasket, kGoodsZ);
    createSprite(*Shop_Layer, "foodshop_basket_up.png", kBasket, kFrontZ);
    addTabs();
    stockShelves();
    Close_Button = createSprite(*Shop_Layer, "fruitview_close.png", {55, 961 + kTallScreenOffset}, kGoodsZ);
}

void EatingView_Shop::addTabs() {
    const auto panel = createSprite(*Shop_Layer, "Mainpanel.png", {382, 70 - kCounterDrop}, kFrontZ);
    for (int category = 1; category <= kFoodCategories; ++category) {
        // Positions are relative to the panel: the first tab is at x 116, the second at 291.
        const Vec2 at{116 + 175 * (category - 1), 55};
        Category_Tabs.push_back(createSprite(*panel, getFormatedString("Eatshop_mainthumb%d.png", category), at, 3));
    }
}

void EatingView_Shop::stockShelves() {
    for (int item = 1; item <= kFoodsPerCategory; ++item) {
        for (int category = 1; category <= kFoodCategories; ++category) {
            Food_Items.push_back(Shop_Layer->addChild(make<ShopFood>(category, item), kGoodsZ));
            // Scale 0 hides the other categories. The first is on show although Current_Category
            // is still 0, so a first tap on its tab counts as a change and plays its prompt.
            if (category != 1) Food_Items.back()->setScale(0);
        }
    }
}

// Touches

bool EatingView_Shop::onTouchesBegan(const Touch& touch) {
    // The layer is busy while it slides out, so a second tap cannot start another close or take a
    // food.
    if (Shop_Layer->isBusy()) return true;
    touchTabs(touch);
    if (touchFoods()) return false;
    if (Close_Button->isHit(touch.location)) close();
    return true;
}

void EatingView_Shop::touchTabs(const Touch& touch) {
    for (int category = 1; category <= kFoodCategories; ++category) {
        const bool isTouched = Category_Tabs.at(category - 1)->isHit(touch.location);
        if (isTouched && category != Current_Category) chooseCategory(category);
    }
}

bool EatingView_Shop::touchFoods() {
    for (const auto& food : Food_Items) {
        // A food that is still in motion is passed over, which includes those just growing into
        // view after a change of tab.
        if (food->isBusy() || !food->boundingBox().contains(Touch_Point)) continue;
        TapEffect(*food);
        TapButtonSound();
        Touch_Method(kTapLock);
        // A sold-out food answers with the tap effect and sound, but the search goes on and
        // nothing is taken.
        if (!food->isInStock()) continue;
        take(*food);
        return true;
    }
    return false;
}

// Shopping

void EatingView_Shop::chooseCategory(int category) {
    TapButtonSound();
    Touch_Method(kTapLock);
    Current_Category = category;
    Shop_ItemOpen();
    calm(Category_Tabs);
    Category_Tabs.at(category - 1)->runAction(sway());
}

void EatingView_Shop::Shop_ItemOpen() {
    for (const auto& food : Food_Items) {
        food->setScale(0);
        if (food->category() == Current_Category) food->runAction(scaleTo(0.1F, 1));
    }
    // insert reports true just the first time a category is added, so each prompt is heard once
    // for as long as this shop exists.
    if (Prompt_Played.insert(Current_Category).second) playSound(foodCategory(Current_Category).prompt);
}

void EatingView_Shop::take(ShopFood& food) {
    // The copy flies from the finger, while the original stays on the shelf to show its stock.
    const auto copy = createSprite(*Shop_Layer, shopPicture(food.category(), food.item()), Touch_Point, kGoodsZ);
    copy->runAction(flyIntoBasket());
    food.sell();
    store().setInt(keys::kFoodCount, ++NoofFood);

    const std::string name = dishPicture(food.category(), food.item());
    if (!Database::AddFruit(name)) return;
    // The new food is the last in the store, so the count after adding is also its slot: a fourth
    // food goes to slot 4. Under a parent that is not the feeding room the cast gives null and
    // this step is skipped.
    if (auto* room = dynamic_cast<Eating_View*>(parent())) room->AddFruitInDish(name, Database::getNumberOfFruit());
}

void EatingView_Shop::close() {
    TapEffect(*Close_Button);
    TapSound();
    Shop_Layer->runAction(shakeAndSlideOut());
    // The flag is lowered 0.05 seconds before the shop removes itself, as the scheduled call
    // belongs to the shop and needs it to be there still.
    scheduleOnce(&EatingView_Shop::tapChalu, 1.35F);
    runAction(sequence(delay(1.4F), removeSelf()));
}

}  // namespace dandrelle
