/*
 * Runs the living room, where tickling, feeding the fire and stroking the pet raise the baby's
 * need for play, and where the room can be decorated. A touch takes up the feather or a log,
 * moving applies it and the end puts it away; feather_->isHeld() and log_ tell the handlers which
 * is in hand. A game that succeeds ends in kPlayReward, but while she sleeps sendsToBed stops it
 * and shows a popup instead. The scenery has to be built first, because the feather and the
 * blinking pictures are taken from it.
 */
#include "living_room/Phase_1.h"

#include "baby/Outfit.h"
#include "core/Drawing.h"
#include "core/Globals.h"
#include "core/Progress.h"
#include "core/Screens.h"
#include "living_room/LivingRoomScenery.h"
#include "room/Praise.h"
#include "room/TryAgain_Popup.h"
#include "room/TwoStripPanel.h"

namespace dandrelle {

namespace {

const RoomPlan kPlan{
    .className = "Phase_1",
    .number = ScreenNumber::LivingRoom,
    .burstZ = 50,
    .bubble = {.at = {475, 571}, .besideGirl = {430, 636}, .z = 2, .audible = false},
    .moods = {.moods = playtimeMoods(),
              .queues = {{.wish = RoomNumber::FeedingRoom,
                          .stage = Stage::Girl,
                          .pick = QueueRow::Pick::First,
                          .then = {kIdle},
                          .sound = "Girl_1_Phase_Hungry.mp3"}}},
    .growth = GrowthPlan{.toddler = {{kBabySpot, 0.8F, 1}}, .girl = {{kBabySpot, 0.65F, 1}}},
};

constexpr ByStage<BabyPlace> kBabyPlaces{{kBabySpot, 0.6F, 1}, {kBabySpot, 0.95F, 1}, {kBabySpot, 0.65F, 1}};
constexpr HeartReward kPlayReward{.need = RoomNumber::LivingRoom, .gain = 20, .y = 430, .z = 49};

// A log catches fire once the finger is within x 669 to 769 and y 384 to 469.
constexpr Rect kFireplaceMouth{669, 384, 100, 85};
// A touch must hit the console's picture and also lie in here to open the mini-games.
constexpr Rect kConsoleZone{5, 238, 160, 130};
constexpr Vec2 kOnTheFire{734, 410};
constexpr float kBlinkPause = 6;

void stopBlinking(Sprite& sprite) {
    sprite.stopAllActions();
    // Stopping in mid-blink can leave the sprite half faded.
    sprite.setOpacity(kOpaque);
}

/// Two of the feathers lie a little lower on the mantel.
Vec2 featherPlace(int item) {
    return item == 2 || item == 6 ? Vec2{562, 532} : kFeatherHome;
}

}  // namespace

Phase_1::Phase_1() : Room(kPlan) {}

// Set-up

void Phase_1::openHud() {
    hints_ = addChild(HintAnimation::create(), 50);
    Room::openHud();
}

void Phase_1::Create_PlayArea() {
    auto featherShadow = addLivingRoom(scenery, 2.5F, 387);
    // The feather keeps a reference to the scenery's sprite, so the picture must be there already
    // and must outlive it.
    feather_.emplace(*this, scenery[keys::kLivingFeather], std::move(featherShadow));
    // What blinks can be played with.
    feather_->sprite().runAction(blinkEvery(4));
    scenery[keys::kLivingBasket].runAction(blinkEvery(kBlinkPause));
    scenery[keys::kLivingConsole].runAction(blinkEvery(kBlinkPause));

    addTheBaby();
    AddParticle(*this, "fireparticle.plist", kHearth, 1);
    pets_ = addChild(make<Pets>(), 1);
    decorationPanel = std::make_unique<TwoStripPanel>(*this, *this, livingRoomCategories(),
                                                      TwoStripPanel::Layout{.itemStripZ = 1, .swishDelay = 0.5F});
    SubTag = 2;
    addThoughtBubble();
    sparkle_ = Sparkle::addTo(*this);
    if (Is_Sleep) addSleepLetters(*this, {600, 365})->setScale(0.5F);
}

void Phase_1::addTheBaby() {
    // Added before the baby, to lie under her. The older stages get a drop shadow instead, and a
    // sleeping baby gets neither.
    if (!Is_Sleep && WhichCharacter == Stage::Newborn) addPillowShadow(scenery);
    addBaby(WhichCharacter, kBabyPlaces[WhichCharacter]);
    // The girl leaves her crown off to play.
    dress(*Baby_Skeleton, {.defaultDress = DressingRule::DefaultDress::HiddenWithSleeves, .crownsGirl = false});
    wakeOrHideBaby();
    if (Is_Sleep) {
        // Her wish is noted all the same, but starts no moods.
        moodMachine->startSoon();
    } else if (WhichCharacter != Stage::Newborn) {
        addBabyShadow();
    }
}

void Phase_1::addBabyShadow() {
    // WhichCharacter must already hold the new stage when this is called after she has grown.
    addDropShadow(*Baby_Skeleton, {6, 10}, WhichCharacter == Stage::Girl ? 1.5F : 1);
}

void Phase_1::onGrown() {
    if (!Is_Sleep) addBabyShadow();
}

// Touches

bool Phase_1::onTouchesBegan(const Touch& touch) {
    // The end of the last touch is lost when input was locked at that moment.
    putToolAway();
    if (isTryPopupOpen || Is_CharLayerOpen) {
        logDebug("kali return");
        return true;
    }
    // A touch that the decoration panel takes goes no further, so nothing behind the panel is
    // picked up.
    if (touchPanel(touch)) return true;

    // The first match wins, in the order feather, basket, console, bubble, pet, so a touch starts
    // one thing at most.
    if (feather_->isAt(Touch_Point)) {
        pickUpFeather();
    } else if (scenery[keys::kLivingBasket].isHit(touch.location)) {
        pickUpLog();
    } else if (scenery[keys::kLivingConsole].isHit(touch.location) && kConsoleZone.contains(Touch_Point)) {
        openMiniGames();
    } else if (!touchBubble() && pets_->isTouched(touch)) {
        strokePet();
    }
    return true;
}

void Phase_1::onTouchesMoved(const Touch& /*touch*/) {
    if (feather_->isHeld()) {
        feather_->follow(Touch_Point);
        if (feather_->tickles(*Baby_Skeleton, Touch_Point)) tickle();
    } else if (log_) {
        log_->setPosition(Touch_Point);
        if (kFireplaceMouth.contains(Touch_Point)) burnLog();
    }
}

void Phase_1::onTouchesEnded(const Touch& /*touch*/) {
    putToolAway();
}

// Play

void Phase_1::pickUpFeather() {
    if (isFirstUse(keys::kFeatherHintShown)) hints_->OneWayHintAnimation(0.1F, {672, 556}, {400, 348}, 1, 1);
    // Has to come before pickUp, since it stops all the sprite's actions and would cancel the
    // turn.
    stopBlinking(feather_->sprite());
    feather_->pickUp(Touch_Point);
    Hide_UI();
}

void Phase_1::tickle() {
    // Each move over her tummy calls this, so a reaction still under way holds back further
    // rewards.
    if (Baby_Skeleton->isBusy() || sendsToBed()) return;
    if (WhichCharacter == Stage::Girl) {
        react("1_Phase_Wing");
        // Said after react, which silences the voice.
        moodMachine->voice().say("Girl_1_phase_wing.mp3");
    } else {
        react("1_Phase_Wing_Use");
    }
    reward(kPlayReward);
}

void Phase_1::pickUpLog() {
    stopBlinking(scenery[keys::kLivingBasket]);
    if (isFirstUse(keys::kWoodHintShown)) hints_->OneWayHintAnimation(0.1F, {690, 305}, {690, 419}, 1, 1);
    Tap_Sound();
    Hide_UI();
    log_ = createSprite(*this, "view1_woodpiece.png", Touch_Point, 5);
    log_->setScale(0.6F);
}

void Phase_1::burnLog() {
    Show_UI();
    // While she sleeps the log stays in hand, and putToolAway removes it when the touch ends.
    if (sendsToBed()) return;
    log_->setPosition(kOnTheFire);
    log_->setTint(kBlack);
    log_->runAction(sequence(fadeOut(1.5F), removeSelf()));
    // The sprite stays on the screen until it has faded out, but later moves and putToolAway no
    // longer touch it.
    log_ = nullptr;
    Touch_Method(0.5F);
    // A busy baby skips the reaction, yet the log still earns the reward.
    if (!Baby_Skeleton->isBusy()) react("1_Phase_Happy_3", 0.5F);
    reward(kPlayReward);
}

void Phase_1::putToolAway() {
    // With empty hands nothing happens, so calling this at both the start and the end of a touch
    // is harmless.
    if (feather_->isHeld()) {
        feather_->release();
        feather_->sprite().runAction(blinkEvery(kBlinkPause));
        Show_UI();
    } else if (log_) {
        playSound("Tool back.mp3");
        Touch_Method(0.3F);
        log_->removeFromParent();
        log_ = nullptr;
        scenery[keys::kLivingBasket].runAction(blinkEvery(kBlinkPause));
        Show_UI();
    }
}

void Phase_1::strokePet() {
    if (Baby_Skeleton->isBusy() || sendsToBed()) return;
    react("1_Phase_Tap_On_Cat_Than_Happy");
    pets_->stroke();
    reward(kPlayReward);
}

void Phase_1::openMiniGames() {
    Tap_Sound();
    TapEffect(scenery[keys::kLivingConsole]);
    switchToScreen(ScreenId::MiniGameHub);
}

bool Phase_1::sendsToBed() {
    // Repeated moves with a tool do not stack popups. The result tells whether she sleeps, not
    // whether a popup was opened.
    if (Is_Sleep && !isTryPopupOpen) TryAgain_Popup::open(*this, PopupForm::GoToBed);
    return Is_Sleep;
}

void Phase_1::react(std::string_view animation, float rest) {
    moodMachine->voice().stop();
    // She stays busy for the length of the animation plus the rest: one of 2 seconds with a rest
    // of 0.5 blocks new reactions for 2.5.
    keepBusy(*Baby_Skeleton, Baby_Skeleton->play(animation) + rest);
}

// Decoration

int Phase_1::itemInUse(const DecorationCategory& category) const {
    // She is never without a pet, so it cannot be taken out.
    return category.key == keys::kLivingPet ? 0 : Room::itemInUse(category);
}

void Phase_1::putIn(const DecorationCategory& category, int item) {
    // The pets are skeletons of their own, so the scenery has no picture to swap for this key.
    if (category.key == keys::kLivingPet) {
        pets_->choose(item);
    } else {
        scenery.showAfter(0, category.key, item);
    }
    Appriciation(*this);
    ToolCompleteAnimation(*Baby_Skeleton, scenery[keys::kLivingFloor], {.interruptsContent = true});
    sparkle_->playAt(burstPlace(category), category.burstDelay);
    // Feathers 2 and 6 go to a height of 532, the others to 541.
    if (category.key == keys::kLivingFeather) feather_->sprite().setPosition(featherPlace(item));
    keepChoice(category.key, item);
}

}  // namespace dandrelle
