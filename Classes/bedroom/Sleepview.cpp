/*
 * Builds the bedroom and moves it between waking and sleeping, a state held in the global Is_Sleep
 * and saved under keys::kAsleep. Create_PlayArea adds the scenery with the baby and then the lamp,
 * because tuckHerIn needs both. From then on update watches the bedroom bar while she sleeps, and
 * a tap on the lamp flips the state. Decorations take a path of their own through putIn, which
 * shows, praises and saves the piece.
 */
#include "bedroom/Sleepview.h"

#include "baby/Outfit.h"
#include "bedroom/BedroomScenery.h"
#include "core/Globals.h"
#include "core/Progress.h"
#include "room/Praise.h"
#include "room/TwoStripPanel.h"

namespace dandrelle {

namespace {

constexpr int kRoomZ = 2;
// Shared by addTheBaby and the growth plan, so a baby who grows here lies where the next visit
// will put her.
constexpr ByStage<BabyPlace> kBabyPlaces{
    .newborn = {{381, 342}, 0.38F, kRoomZ},
    .toddler = {{381, 264}, 0.8F, kRoomZ},
    .girl = {{381, 215}, 0.65F, kRoomZ},
};

const RoomPlan kPlan{
    .className = "Sleepview",
    .number = ScreenNumber::Bedroom,
    .greeting = "It's baby sleeping time.mp3",
    .burstZ = 50,
    .bubble = {.at = {452, 649}, .besideGirl = {405, 656}, .z = kRoomZ + 1, .audible = false},
    .moods = {.queues = {{.wish = RoomNumber::Bathroom, .then = {kIdleBlink, kIdle}}}},
    .growth = GrowthPlan{.toddler = {kBabyPlaces.toddler}, .girl = {kBabyPlaces.girl}},
};

/// A new piece shows this long before it sparkles.
constexpr float kChangeLead = 0.1F;
constexpr float kRested = 100;
constexpr std::string_view kWaking = "2_Phase_Wake_Up";

}  // namespace

Sleepview::Sleepview() : Room(kPlan) {}

void Sleepview::Create_PlayArea() {
    addBedroom(scenery, kRoomZ, [this] {
        addTheBaby();
        addThoughtBubble();
    });
    lamp_.emplace(scenery, kRoomZ + 1, 1.3F);
    tuckHerIn();
    decorationPanel = std::make_unique<TwoStripPanel>(*this, *this, bedroomCategories(),
                                                      TwoStripPanel::Layout{.itemStripZ = kRoomZ + 1, .swishDelay = 0});
    sparkle_ = Sparkle::addTo(*this);
}

void Sleepview::addTheBaby() {
    addBaby(WhichCharacter, kBabyPlaces[WhichCharacter]);
    dress(*Baby_Skeleton, {.crownsNewborn = true});
}

void Sleepview::tuckHerIn() {
    if (Is_Sleep) {
        // Calling darken and not putToSleep restores the night without the switch sound and leaves
        // Is_AutoWakeup as it is.
        lamp_->darken();
        Baby_Skeleton->loop(kSleeping);
    } else {
        Baby_Skeleton->loop(WhichCharacter == Stage::Girl ? "1_Phase_Happy_3" : kContent);
        moodMachine->startSoon();
    }
}

// Here she grows in her bed, and sleeps on.
void Sleepview::layGrownBaby() {
    Baby_Skeleton->loop(Is_Sleep ? kSleeping : kIdle);
}

void Sleepview::Start_Vocal() {
    if (!Is_Sleep) Room::Start_Vocal();
}

void Sleepview::update(float seconds) {
    stirWhenRested();
    Room::update(seconds);
}

void Sleepview::stirWhenRested() {
    // Setting Is_AutoWakeup below lets this pass once, until putToSleep clears it. At 99.9 percent
    // nothing happens yet; at 100 she stirs.
    if (!Is_Sleep || Is_AutoWakeup || Hud_Layer->Need_Bar(RoomNumber::Bedroom).percent() < kRested) return;
    Is_AutoWakeup = true;
    Baby_Skeleton->play(kWaking);
    // She smiles or stretches once more before she dozes off again.
    moodMachine->setMoods({kContent, kWaking});
    moodMachine->startSoon(0);
}

bool Sleepview::onTouchesBegan(const Touch& touch) {
    if (touchPanel(touch) || Is_CharLayerOpen) return true;
    // The toy does not use up the touch, which goes on to the lamp or the bubble.
    touchToy(scenery, touch);
    if (lamp_->sprite().isHit(touch.location)) {
        switchLamp();
    } else {
        touchBubble();
    }
    return true;
}

void Sleepview::switchLamp() {
    if (Is_Sleep) {
        lamp_->wake(*Baby_Skeleton, *moodMachine);
        Think_Popup->openAfter(1);
        keepRest();
    } else {
        lamp_->putToSleep(*Baby_Skeleton, *moodMachine);
        Think_Popup->cancelOpening();
        Think_Popup->close();
    }
    // Has to follow the branches above, since the lamp changes Is_Sleep inside wake and
    // putToSleep.
    store().setBool(keys::kAsleep, Is_Sleep);
    store().flush();
}

// Her rest stays as it was when she woke.
void Sleepview::keepRest() {
    Gauge& rest = Hud_Layer->Need_Bar(RoomNumber::Bedroom);
    // Stops a bar that is still moving before its percentage is read, so the saved value matches
    // the one that stays on show.
    rest.stopAllActions();
    store().setFloat(needKey(RoomNumber::Bedroom), rest.percent());
}

void Sleepview::leaveForWish() {
    Room::leaveForWish();
    // The cover switches input on as it is laid, so the lock comes after it.
    Touch_Method(1);
}

void Sleepview::putIn(const DecorationCategory& category, int item) {
    // With a burstDelay of 0.5 the piece appears after 0.4 seconds and the sparkle follows at 0.5.
    // A burstDelay under 0.1 would make this wait negative.
    scenery.showAfter(category.burstDelay - kChangeLead, category.key, item);
    Appriciation(*this);
    ToolCompleteAnimation(*Baby_Skeleton, scenery[keys::kBedroomFloor], {});
    sparkle_->playAt(burstPlace(category), category.burstDelay);
    keepChoice(category.key, item);
}

void Sleepview::categoryChosen(const DecorationCategory& category) {
    // Applies when everything fits on one page: with 4 to a page, 4 items calm the thumbnails and
    // 5 do not.
    if (category.items <= category.perPage) decorationPanel->calmThumbnails();
}

}  // namespace dandrelle
