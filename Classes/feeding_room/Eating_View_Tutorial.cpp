/*
 * Leads the player through one feeding, step by step. Tutorial_Step moves from Feed to
 * CollectHeart in eat, to Praised when the heart is touched, and to ToTheBath when the next button
 * is tapped. The plate's own food is never dragged: it is hidden while a copy, Dragged_Food,
 * follows the finger, and shown again afterwards. The dish store's foods are not used or changed
 * here, apart from the default plate positions. Speech, hints, heart and exit come from
 * CareTutorial, set up by kLesson.
 */
#include "feeding_room/Eating_View_Tutorial.h"

#include "core/Database.h"
#include "core/Drawing.h"
#include "feeding_room/DishStrip.h"
#include "feeding_room/FeedingRoomScenery.h"
#include "feeding_room/ShopStock.h"

namespace dandrelle {

namespace {

// The hint's path starts at the filled plate and leads up to the baby, from y 299 to 498. It is
// given in fixed numbers, so it must be changed by hand if the plate or the seat moves.
const CareLesson kLesson{
    .className = "Eating_View_Tutorial",
    .number = ScreenNumber::FeedingRoom,
    .moods = {.moods = {{.wish = RoomNumber::DressUp}},
              .queues = {{.wish = RoomNumber::LivingRoom, .then = {kIdle}},
                         {.wish = RoomNumber::Bathroom, .pick = QueueRow::Pick::First, .then = {"1_Phase_Sad"}}}},
    .sentence = "To feed her drag the food.",
    .voice = "To feed her drag the food.mp3",
    .panelZ = kDishZ,
    .firstHint = {{448, 299}, {448, 498}},
    .handWaitsAt = Vec2{445, 299},
    .heartHandAt = {537, 135},
    .exit = {.shows = RoomNumber::Bathroom, .leadsTo = ScreenId::BathTutorial, .at = {532, 89}, .handAt = {435, 155}},
};

// The one plate with food on it. The food's first position and its way back after a missed drag
// both depend on this number.
constexpr int kFilledPlate = 2;

}  // namespace

Eating_View_Tutorial::Eating_View_Tutorial() : CareTutorial(kLesson) {}

// Set-up

void Eating_View_Tutorial::Create_PlayArea() {
    addFeedingRoom(scenery, 222 - kTallScreenOffset / 1.2F, 1.25F);
    addHeartBar(store().getFloat(keys::kHeartBar));
    addNewborn({kSeat, 0.7F, kSeatZ});
    Mouth_Target.attachTo(Baby_Skeleton);
    layTable();
}

void Eating_View_Tutorial::layTable() {
    for (const int plate : {1, 2, 3}) {
        createSprite(*this, kPlatePicture, Database::defaultPosition(plate), kDishZ);
    }
    // Takes the first item of the first category straight from the shop's pictures, so the lesson
    // has a food even when the dish store is empty.
    plateFood_ = createSprite(*this, shopPicture(1, 1), Database::defaultPosition(kFilledPlate) + Vec2{0, 50}, kDishZ);
    addFoodShadow(*plateFood_, {plateFood_->size().width / 2, 0});
}

// Touches

bool Eating_View_Tutorial::onTouchesBegan(const Touch& touch) {
    if (isOnNext(touch)) answerNext();
    // The tests run from left to right, so the skip button is looked at just during the Feed step,
    // and a touch that it takes does not pick up the food as well.
    if (Tutorial_Step == Step::Feed && !touchSkip(touch) && plateFood_->isHit(touch.location)) pickUpFood();
    if (touchHeart()) {
        Tutorial_Step = Step::Praised;
        instruct("Great Job", "Great Job.mp3");
    }
    touchExit();
    return true;
}

void Eating_View_Tutorial::onTouchesMoved(const Touch& /*touch*/) {
    if (!Dragged_Food) return;
    Dragged_Food->setPosition(Touch_Point);
    // eat clears Dragged_Food, so the next move stops at the check above and one drag feeds her
    // once.
    if (Mouth_Target.isReachedBy(*Dragged_Food)) eat();
}

void Eating_View_Tutorial::onTouchesEnded(const Touch& /*touch*/) {
    if (!Dragged_Food) return;
    constexpr float kFlight = 0.5F;
    // Slightly longer than the flight of 0.5 seconds, so it outlasts the food's return to the
    // plate.
    SetTouchWithDuration(0.6F);
    const Vec2 plate = toWorld(Database::defaultPosition(kFilledPlate) + Vec2{0, 30});
    Dragged_Food->runAction(sequence(moveTo(kFlight, plate), removeSelf()));
    // The copy finishes its flight and removes itself; from now on moves no longer steer it.
    Dragged_Food = nullptr;
    // Waits as long as the flight and then shows the food in no time, so the plate fills just as
    // the copy disappears.
    plateFood_->runAction(sequence(delay(kFlight), scaleTo(0, 1)));
}

// The script

void Eating_View_Tutorial::answerNext() {
    switch (Tutorial_Step) {
        case Step::Feed:
            repeatFirstStep();
            break;
        case Step::Praised:
            // The step changes before the fall through, so a second tap on the next button merely
            // repeats the instruction and the exit is offered once.
            Tutorial_Step = Step::ToTheBath;
            instructByName("It's a shower time,Take the %s to the bathroom.",
                           "It's a shower time,Take the baby to the bathroom.mp3");
            offerExit();
            [[fallthrough]];
        case Step::CollectHeart:
        case Step::ToTheBath:
            repeatInstruction();
            blinkHand();
            break;
    }
}

void Eating_View_Tutorial::pickUpFood() {
    // Hidden by scale and not removed, since its picture is needed for the copy and it has to come
    // back later.
    plateFood_->setScale(0);
    Dragged_Food = createSprite(*this, plateFood_->picture(), Touch_Point, 20);
    Baby_Skeleton->play("2_Phase_Hungry_Step_1");
    // Queued behind the animation started above, so the three steps play in order.
    queueAnimations(*Baby_Skeleton, {"2_Phase_Hungry_Step_2", "2_Phase_Hungry_Step_3"});
}

void Eating_View_Tutorial::eat() {
    // Leaving the Feed step is what stops a second feeding, as the food becomes visible again
    // below and could otherwise be picked up.
    Tutorial_Step = Step::CollectHeart;
    Baby_Skeleton->play(kEating);
    Dragged_Food->removeFromParent();
    Dragged_Food = nullptr;
    plateFood_->setScale(1);
    offerHeart();
}

}  // namespace dandrelle
