/*
 * Runs the room where she is dressed, the room's pictures are changed and a photo is taken. Set-up
 * builds the scenery, then her, the panel, the thought bubble and the photo popup. The panel calls
 * back with a category and an item, and the category's key decides whether the choice goes onto
 * her or into the scenery. Touches go to an open photo first, then to the panel and the bubble,
 * and last to the shelf and the camera. The wall and shelf sprites double as busy timers that hold
 * back repeated reactions.
 */
#include "dress_up/DressupView.h"

#include <algorithm>
#include <array>

#include "baby/Outfit.h"
#include "core/Drawing.h"
#include "core/FxEffects.h"
#include "core/Globals.h"
#include "core/Progress.h"
#include "core/Random.h"
#include "core/Snapshot.h"
#include "dress_up/DressUpCategories.h"
#include "dress_up/Wardrobe.h"
#include "room/Praise.h"
#include "room/TrayPanel.h"

namespace dandrelle {

namespace {

const RoomPlan kPlan{
    .className = "DressupView",
    .reportedAs = "Snowfenna : DressupView",
    .number = ScreenNumber::DressUp,
    .greeting = "Let's dress up the baby nicely.mp3",
    .bubble = {.at = {495, 680}, .besideGirl = {495, 840}, .z = 5},
    .moods = {.queues = {{.then = idleAndBlink()}}},
};

constexpr ByStage<BabyPlace> kBabyPlaces{{{382, 274}, 0.6F, 3}, {{352, 284}, 1, 3}, {{382, 284}, 0.9F, 3}};
constexpr Reaction kReaction{.olderLaugh = "4_Phase_Happy", .wholeSeconds = false};

constexpr TrayPanel::Layout kTray{
    .picture = "DressUp_Panel.png",
    .at = {384, 85 - kTallScreenOffset},
    .iconY = 85,
    .itemStripY = 220,
    .itemArrowY = 220,
    .thumbnailY = 210,
};
constexpr PanelManners kManners{.categorySound = "other button.mp3", .itemLock = 0.5F, .calmsOnRemoval = false};

constexpr int kOverHud = 51;
constexpr int kUnderHud = 49;

constexpr std::array kRoomPictures{keys::kDressUpCarpet, keys::kDressUpFloor, keys::kDressUpShelf, keys::kDressUpWall};
/// The one thing on the shelf that has a second pose.
constexpr int kChick = 1;

// Divides the keys in two: these four are pictures in the scenery, and any other key is treated as
// something she wears.
bool isRoomPicture(keys::Key key) {
    return std::ranges::find(kRoomPictures, key) != kRoomPictures.end();
}

}  // namespace

DressupView::DressupView() : Room(kPlan) {}

// Set-up

void DressupView::openHud() {
    // She cannot grow here, so the stage that the HUD takes from her level holds over the stored one.
    loadGrowth();
    addHud();
}

void DressupView::Create_PlayArea() {
    addScenery();
    addTheBaby();
    addPanel();
    addThoughtBubble();
    // Needs the bubble from the step before. If the number is another room's, the bubble's opening
    // goes ahead.
    if (WhichLevelPopup == RoomNumber::DressUp) Think_Popup->cancelOpening();
    photoPopup_ = addChild(make<PhotoPopup>(), kOverHud);
}

void DressupView::addScenery() {
    using namespace keys;
    constexpr Vec2 kShelf{651, 788};
    scenery.add({.picture = "DressUp_Wall_Use_%d.png", .key = kDressUpWall, .scale = {1, 1.25F}});
    scenery.add({.picture = "DressUp_Floor_Use_%d.png", .key = kDressUpFloor, .at = {384, 166}, .scale = {1, 1.35F}});
    scenery.add({.picture = "DressUp_BG.png", .scale = {1, 1.25F}});
    scenery.add({.picture = "DressUp_Carpet_Use_%d.png", .key = kDressUpCarpet, .at = {363, 244}});
    CameraButton = scenery.add({.picture = "DressUp_camera.png", .at = {112, 548}});
    Shelf = scenery.add({.picture = "DressUp_shelf.png", .at = kShelf});
    // Shares the shelf's position but is anchored at its bottom centre, so objects of any height
    // stand on the same point.
    scenery.add({.picture = "DressUp_Shelf_Use_%d.png", .key = kDressUpShelf, .at = kShelf, .anchor = {0.5F, 0}});
    RoomTitle = scenery.add({.picture = "DressUp_Frame_Title.png", .at = {650, 950}});
    RoomTitle->setVisible(false);
    // Copies what the scenery shows into the chosen items, so that `itemInUse` agrees with the
    // pictures from the start.
    for (const Key key : kRoomPictures) {
        chosenItem(key) = scenery.item(key);
    }

    // Drawn once per visit, not once per pulse: with a pause of 3 the button dips every 3.4
    // seconds.
    const auto pause = static_cast<float>(randomBetween(1, 5));
    CameraButton->runAction(forever(delay(pause), scaleTo(0.2F, 1, 0.9F), scaleTo(0.2F, 1)));
    scenery[kDressUpShelf].runAction(forever(delay(5), tintTo(1, {180, 180, 180}), tintTo(1, kWhite)));
}

void DressupView::addTheBaby() {
    if (!Is_Sleep && WhichCharacter == Stage::Newborn) {
        scenery.add({.picture = "View1_pillowShadow.png", .at = {374, 270}, .scale = {0.86F, 0.83F}});
    }
    addBaby(WhichCharacter, kBabyPlaces[WhichCharacter]);
    dress(*Baby_Skeleton);
    // She is dressed before this branch, so she wears her outfit asleep too, but gets neither the
    // shadow nor the moods below.
    if (Is_Sleep) return wakeOrHideBaby();
    // As a child of the skeleton at a negative z it moves with her and is drawn behind her.
    createSprite(*Baby_Skeleton, "DressUp_Tool_shedow.png", {0, 20}, -1);

    // Whatever she wishes for, she starts out happy to be dressed up.
    Baby_Skeleton->loop(kIdle);
    moodMachine->setMoods(kPlan.moods.moodsFor(RoomNumber::DressUp, WhichCharacter));
    moodMachine->run();
}

void DressupView::addPanel() {
    auto panel = std::make_unique<TrayPanel>(*this, *this, dressUpCategories(WhichCharacter), kTray, kManners);
    // The pager and the tray belong to the panel. Both are taken before the pointer is moved away,
    // and the move leaves the panel itself where it is, so they stay valid.
    itemPager_ = &panel->itemPager();
    itemPager_->hidePreviousArrow();
    CategoryPanel = panel->tray().shared_from_this();
    decorationPanel = std::move(panel);
}

void DressupView::update(float seconds) {
    Room::update(seconds);
    // The HUD's level-up popup takes every touch, so it must not open unseen behind the photo.
    photoPopup_->setZOrder(is_levelupgrade ? kUnderHud : kOverHud);
}

// Touches

bool DressupView::onTouchesBegan(const Touch& touch) {
    if (photoPopup_->isOpen()) {
        photoPopup_->touch(touch);
        return true;
    }
    // The checks stop at the first one that takes the touch, so a touch on the panel never reaches
    // the bubble, the toy or the camera.
    if (Is_CharLayerOpen || touchPanel(touch) || touchBubble()) return true;
    if (scenery[keys::kDressUpShelf].isHit(touch.location) && !Shelf->isBusy()) playWithToy();
    if (CameraButton->isHit(touch.location) && !photoPopup_->isMoving()) takePhoto();
    return true;
}

bool DressupView::closeOwnPopup() {
    if (!photoPopup_->isOpen()) return false;
    // Hides the photo without the 0.4 seconds that its own buttons allow. The result tells the
    // caller whether there was anything to close.
    photoPopup_->close(0);
    return true;
}

void DressupView::playWithToy() {
    Sprite& toy = scenery[keys::kDressUpShelf];
    TapButtonSound();
    TapEffect(toy);
    // Marks the shelf busy for half a second, during which `onTouchesBegan` ignores further taps
    // on the toy.
    keepBusy(*Shelf, 0.5F);
    playSound(randomBelow(2) == 0 ? "Toy Tap 1.mp3" : "Toy Tap 2.mp3");
    if (Set_Dress_Shelf != kChick) return FxEffects::ShakingJelly_Square(toy, 0.1F, 0);
    // Number 11 lies beyond the seven items of the shelf category, so this pose cannot be picked
    // from the tray. The normal picture returns after 0.1 seconds.
    toy.setPicture("DressUp_Shelf_Use_11.png");
    scenery.showAfter(0.1F, keys::kDressUpShelf, kChick);
}

void DressupView::takePhoto() {
    TapButtonSound();
    TapEffect(*CameraButton);
    photoPopup_->flash();

    // Switches the screen between play and photo. Hiding the popup also hides the flash, which is
    // its child and has just been started, so the flash does not whiten the picture.
    const auto pose = [this](bool forPhoto) {
        CategoryPanel->setVisible(!forPhoto);
        Hud_Layer->setVisible(!forPhoto);
        photoPopup_->setVisible(!forPhoto);
        RoomTitle->setVisible(forPhoto);
        // Nothing stretches a picture file back, so the squeeze would leave her flattened in it.
        scaleYOnTallScreen(*this, forPhoto ? 1 : kTallScreenSqueeze);
    };
    pose(true);
    auto photo = saveSnapshot(*this);
    // Restores the screen whether or not the snapshot worked; without a photo the popup simply
    // stays closed.
    pose(false);
    if (photo) photoPopup_->open(std::move(photo));
}

// Choices

// The first category looks again as it did when the room opened.
void DressupView::categoryChosen(const DecorationCategory& category) {
    // Compares addresses, not contents, so it matches the first entry of the stage's own list and
    // would not match a copy of it.
    if (&category == &dressUpCategories(WhichCharacter).front()) itemPager_->hidePreviousArrow();
}

int DressupView::itemInUse(const DecorationCategory& category) const {
    return chosenItem(category.key);
}

void DressupView::putIn(const DecorationCategory& category, int item) {
    isRoomPicture(category.key) ? redecorate(category.key, item) : wear(category.key, item);
    burst(category);
    Appriciation(*this);
}

void DressupView::takeOut(const DecorationCategory& category) {
    // Item 0 stands for nothing chosen. For a room picture, both the sprite and the recorded
    // choice have to be cleared, or the two would disagree.
    if (!isRoomPicture(category.key)) return changePiece(*Baby_Skeleton, category.key, 0);
    scenery.show(category.key, 0);
    chooseItem(category.key, 0);
}

// The piece changes on every call; only the reaction varies. Without an animation for the key she
// rejoices, the girl plays hers each time, and the younger stages skip theirs while an earlier
// reaction still keeps the timer busy.
void DressupView::wear(keys::Key key, int item) {
    const std::string_view animation = wearAnimation(WhichCharacter, key);
    if (animation.empty()) {
        rejoice();
    } else if (WhichCharacter == Stage::Girl) {
        Baby_Skeleton->play(animation);
    } else if (!reactionTimer().isBusy()) {
        keepBusy(reactionTimer(), Baby_Skeleton->play(animation));
    }
    changePiece(*Baby_Skeleton, key, item);
    if (key != keys::kPacifier) return;
    // Each pacifier gets its full time.
    unschedule(&DressupView::HideSnother);
    // With pacifiers chosen at 0 and 2 seconds, the removal comes at 4.5 seconds, not at 2.5.
    scheduleOnce(&DressupView::HideSnother, 2.5F);
}

void DressupView::redecorate(keys::Key key, int item) {
    rejoice();
    // Shelf objects fly in at every stage, the carpet only for the girl; the rest change on the
    // spot. The choice is recorded right away in either case, without waiting for the flight.
    const bool flies = key == keys::kDressUpShelf || (key == keys::kDressUpCarpet && WhichCharacter == Stage::Girl);
    if (flies) {
        flyIn(key, item, 0.3F);
    } else {
        scenery.show(key, item);
    }
    chooseItem(key, item);
}

void DressupView::rejoice() {
    // Uses the same timer as `wear`, so a laugh and a dressing animation can hold each other back.
    ToolCompleteAnimation(*Baby_Skeleton, reactionTimer(), kReaction);
}

void DressupView::HideSnother() {
    wearPacifier(*Baby_Skeleton, 0);
}

}  // namespace dandrelle
