/*
 * Runs the feeding room: food is dragged from a plate to the baby's mouth, and a tap on a cart
 * opens the shop. A touch that may concern the plates sets touchIsForPlates_; pickUpFood then
 * creates Dragged_Food, moves carry it, and it ends either in eat or in putFoodBack. Both clear
 * Dragged_Food, which is the sign that a drag is under way. The plates themselves belong to
 * DishStrip, and the room passes on to it what the shop adds and what the baby eats. Decorations
 * put in during the visit are tracked apart from the saved choices.
 */
#include "feeding_room/Eating_View.h"

#include <array>

#include "baby/Outfit.h"
#include "core/Drawing.h"
#include "core/Globals.h"
#include "core/Progress.h"
#include "core/Random.h"
#include "core/demoClass.h"
#include "feeding_room/EatingView_Shop.h"
#include "feeding_room/FeedingRoomScenery.h"
#include "room/Praise.h"
#include "room/TrayPanel.h"

namespace dandrelle {

namespace {

constexpr Vec2 kGrownSeat{397, 194};

// The bubble, moods and growth of this room are data for the Room base class; the feeding itself
// is in the methods below.
const RoomPlan kPlan{
    .className = "Eating_View",
    .number = ScreenNumber::FeedingRoom,
    .greeting = "The baby looks hungry,Let's feed her.mp3",
    .bubble = {.at = {495, 680}, .besideGirl = {471, 650}, .z = 5},
    .moods = {.moods = {{RoomNumber::Bedroom, Stage::Newborn, {"1_Phase_Yawn", "1_Phase_Sad_Eb", "1_Phase_Sad"}},
                        {RoomNumber::Bedroom, {}, {"1_Phase_Sleeping_Mood", "1_Phase_Sad_Eb", "1_Phase_Sad"}}},
              .queues = {{.wish = RoomNumber::FeedingRoom, .pick = QueueRow::Pick::FirstThree, .then = idleAndBlink()},
                         {.wish = RoomNumber::Bedroom, .then = {"3_Phase_Tired"}}},
              .voices = MoodTable::Voices::OfTheNewborn},
    .growth = GrowthPlan{.toddler = {{kGrownSeat, 1, 1}}, .girl = {{kGrownSeat, 0.8F, 1}, 0.2F}},
};

constexpr ByStage<BabyPlace> kBabyPlaces{{kSeat, 0.6F, kSeatZ}, {kSeat, 1, kSeatZ}, {{404, 150}, 0.8F, kSeatZ}};
constexpr PanelManners kPanelManners{.lonePageOpacity = kDimmed, .calmsOnRemoval = false};
constexpr HeartReward kMealReward{.need = RoomNumber::FeedingRoom, .gain = 20, .y = 410, .z = 5};

/// The food is carried above the finger, where it can be seen.
constexpr Vec2 kAboveFinger{0, 80};
// Where an eaten food shrinks away, by stage. The point rises from y 512 to 576 as she grows, so
// it has to be adjusted along with the baby's place and scale.
constexpr ByStage<Vec2> kSwallowedAt{{396, 512}, {396, 532}, {399, 576}};
constexpr std::array kMealPraise{"Hmmm Delicious.mp3",     "Lovely.mp3", "Tasty.mp3", "Favorite one.mp3",
                                 "That's my favorite.mp3", "Yummy.mp3"};

constexpr int kShopZ = 200;
constexpr int kShopTag = 875;

}  // namespace

Eating_View::Eating_View() : Room(kPlan) {}

// Set-up

void Eating_View::Create_PlayArea() {
    SetTouchWithDuration(1);
    loadFoodCount();
    addFeedingRoom(scenery, 222 - kTallScreenOffset / 2, 1.35F);
    addThoughtBubble();
    addTheBaby();
    // The strip adds its sprites to the room, so it is built here and not in the constructor.
    // Until this line dish_ is empty, and the touch handlers use it without checking.
    dish_.emplace(*this);
    decorationPanel =
        std::make_unique<TrayPanel>(*this, *this, feedingRoomCategories(), TrayPanel::Layout{}, kPanelManners);
}

void Eating_View::addTheBaby() {
    addBaby(WhichCharacter, kBabyPlaces[WhichCharacter]);
    if (WhichCharacter == Stage::Newborn) HideSlot(*Baby_Skeleton, "hair_back");
    wakeOrHideBaby();
    dress(*Baby_Skeleton, {.defaultDress = DressingRule::DefaultDress::HiddenWithSleeves});
    // Mouth_Target follows one skeleton, so it is attached after the baby has been added.
    Mouth_Target.attachTo(Baby_Skeleton);
}

void Eating_View::onGrown() {
    // Growing up changes the baby on show, so the mouth is attached again to the present
    // Baby_Skeleton.
    Mouth_Target.attachTo(Baby_Skeleton);
}

// Touches

bool Eating_View::onTouchesBegan(const Touch& touch) {
    // The end of the last touch is lost when input was locked at that moment.
    putFoodBack();
    // Cleared before the early returns, so that a touch taken by the panel, an arrow or an open
    // window cannot open the shop when it ends.
    touchIsForPlates_ = false;
    if (isShopOpen() || Is_CharLayerOpen || is_levelupgrade) return true;
    if (touchPanel(touch) || dish_->touchArrows(touch)) return true;

    // The hearts fall in front of the plates, and a tap that takes one is meant for it alone.
    touchIsForPlates_ = !Hud_Layer->tookHeart();
    const std::optional<int> slot = touchIsForPlates_ ? dish_->foodAt(touch) : std::nullopt;
    if (slot) pickUpFood(*slot);
    touchBubble();
    return true;
}

void Eating_View::onTouchesMoved(const Touch& /*touch*/) {
    if (!Dragged_Food) return;
    Dragged_Food->setPosition(Touch_Point + kAboveFinger);
    // A sleeping baby neither eats nor refuses; the food just follows the finger.
    if (Is_Sleep || !Mouth_Target.isReachedBy(*Dragged_Food)) return;
    // After a meal Dragged_Food is null and further moves do nothing. After a refusal the food
    // stays in hand, so this is reached again with each move near the mouth.
    needsCare(RoomNumber::FeedingRoom) ? eat() : refuse();
}

void Eating_View::onTouchesEnded(const Touch& touch) {
    putFoodBack();
    // The place where the finger is lifted decides, not where it came down.
    if (touchIsForPlates_ && dish_->hasCartAt(touch)) openShop();
}

// Feeding

void Eating_View::pickUpFood(int slot) {
    TapButtonSound();
    // Matched by Show_UI in both putFoodBack and eat. A new way to end a drag must call it too.
    Hide_UI();
    Picked_Plate = slot;
    Dragged_Food = createSprite(*this, dish_->lift(slot), Touch_Point + kAboveFinger, 20);
}

void Eating_View::putFoodBack() {
    // Called at the start and at the end of every touch, so it must do nothing when no food is
    // held.
    if (!Dragged_Food) return;
    Show_UI();
    Dragged_Food->removeFromParent();
    Dragged_Food = nullptr;
    dish_->putBack(Picked_Plate);
    playSound("Tool back.mp3");
}

void Eating_View::eat() {
    store().setInt(keys::kFoodCount, --NoofFood);
    store().flush();
    Show_UI();
    // Drops the food from the store and serves all plates afresh, so the lifted food needs no
    // putBack.
    dish_->remove(Picked_Plate);

    Baby_Skeleton->play(kEating);
    Dragged_Food->setPosition(kSwallowedAt[WhichCharacter]);
    Dragged_Food->runAction(sequence(scaleTo(0.5F, 0), removeSelf()));
    // The sprite goes on shrinking and then removes itself. Letting go of it now keeps the end of
    // the touch from putting an eaten food back.
    Dragged_Food = nullptr;

    reward(kMealReward);
    FoodAppri();
    SetTouchWithDuration(1);
}

void Eating_View::refuse() {
    // Without this check the refusal would start over with every small move of the finger near her
    // mouth.
    if (reactionGate().isBusy()) return;
    moodMachine->voice().stop();
    // The gate stays busy for as long as the animation lasts, going by the length that play
    // returns.
    keepBusy(reactionGate(), Baby_Skeleton->play("3_Phase_No"));
}

void Eating_View::FoodAppri() {
    if (reactionGate().isBusy()) return;
    // For two seconds she neither praises another meal nor refuses one, so the voices do not
    // overlap.
    keepBusy(reactionGate(), 2);
    playSound(randomOf(kMealPraise));
}

// The shop, and the ways out

void Eating_View::openShop() {
    addChild(EatingView_Shop::create(), kShopZ, kShopTag);
    playSound("pop up Window open.mp3");
}

bool Eating_View::isShopOpen() const {
    // The shop is found by its tag and no pointer to it is kept, so it counts as closed as soon as
    // it has removed itself.
    return childByTag(kShopTag) != nullptr;
}

bool Eating_View::closeOwnPopup() {
    if (!isShopOpen()) return false;
    // Removes the shop at once, without the slide of its own close button. The result tells the
    // caller whether there was a popup to close.
    removeChildByTag(kShopTag);
    return true;
}

void Eating_View::leaveForWish() {
    Room::leaveForWish();
    SetTouchWithDuration(1);
}

void Eating_View::leaveForMap() {
    demoClass::ZUQPromotion_HideMoreButton();
    // The fade is long, and nothing is to speak up during it.
    unscheduleUpdate();
    // Stopped before the fade begins, as are the updates, so that no mood starts while the screen
    // darkens.
    moodMachine->pause();
    Think_Popup->cancelOpening();
    fadeToMap(1.5F);
}

// Decoration

void Eating_View::DecorationPanel_open() {
    playSound("Let's Decorate the room.mp3");
    Room::DecorationPanel_open();
}

int Eating_View::itemInUse(const DecorationCategory& category) const {
    const auto applied = Applied_Item.find(category.key);
    // A floor 3 kept from an earlier visit gives 0 here; once the player puts it in again during
    // this visit it gives 3.
    return applied == Applied_Item.end() ? 0 : applied->second;
}

void Eating_View::putIn(const DecorationCategory& category, int item) {
    const bool isBackdrop = category.key == keys::kFeedingFloor || category.key == keys::kFeedingWall;
    // Floor and wall are swapped directly, while the other pieces go through showAfter with no
    // delay.
    isBackdrop ? scenery.show(category.key, item) : scenery.showAfter(0, category.key, item);
    Applied_Item[category.key] = item;
    burst(category);
    Appriciation(*this);
    keepChoice(category.key, item);
}

void Eating_View::takeOut(const DecorationCategory& category) {
    // From here on itemInUse gives 0 for the category, so the next tap on the same item puts it in
    // again.
    Applied_Item.erase(category.key);
    Room::takeOut(category);
}

}  // namespace dandrelle
