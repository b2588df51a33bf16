/*
 * Runs the map: it builds the stops, lets the player drag the map up and down, and turns a tap
 * into a trip to a room, the mini-games or the title. A touch is judged in two steps: its start
 * serves the top buttons or records a height, and its end counts as a tap if the finger has hardly
 * moved. leaveFor stores the chosen board number, and the Navigation timer reads it after the
 * wait. The busy timer on the background blocks new input during the entrance and while leaving.
 */
#include "front_end/LevelScreen.h"

#include <algorithm>
#include <cmath>

#include "core/Drawing.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/LoadingScreen.h"
#include "core/Screens.h"
#include "core/Texts.h"
#include "core/demoClass.h"
#include "engine_additions/LabelFitting.h"
#include "front_end/MapScenery.h"

namespace dandrelle {

namespace {

struct Board {
    const char* name;
    /// None for the mini-games.
    RoomNumber room;
    Vec2 pictureAt;
    Vec2 boardAt;
    Vec2 labelAt;
};

/// By board number, from 1.
constexpr std::array<Board, 6> kBoards{{
    {"Bathroom", RoomNumber::Bathroom, {473, -50}, {678, -35}, {678, -50}},
    {"Dress up", RoomNumber::DressUp, {180, 285}, {356, 206}, {358, 191}},
    {"Eating", RoomNumber::FeedingRoom, {592, 418}, {630, 304}, {630, 288}},
    {"Sleeping", RoomNumber::Bedroom, {242, 704}, {104, 556}, {102, 544}},
    {"Happy View", RoomNumber::LivingRoom, {636, 836}, {499, 746}, {499, 731}},
    {"Minigames", RoomNumber::None, {563, 147}, {706, 103}, {703, 86}},
}};
/// The board number of the back button.
constexpr int kBackToTitle = 0;

/// How far the map can be dragged each way.
constexpr float kMapReach = 200 - kTallScreenOffset;
/// How far a finger may slip, up or down, and still tap.
constexpr float kTapSlip = 10;
// Longer than the waits given to leaveFor, 0.5 and 1 second, so the back key stays blocked until
// Navigation has run.
constexpr float kLeavingSeconds = 3;

void addBoardLabel(Node& map, const Board& board) {
    std::string text = ZuqMultiLanguageString(board.name);
    const auto label = make<Label>(std::move(text), isEnglish() ? "GROBOLD_0.ttf" : "Arial Rounded MT Bold", 20);
    label->setTextColor({84, 13, 22});
    label->setBox({160, 80});
    // Measured by its box, so that every name but the English one comes out alike.
    if (!isEnglish()) wrapText(*label, 100);
    label->setAlignment(TextAlign::Centre);
    label->setPosition(board.labelAt);
    map.addChild(label, 3);
}

// The overlay sits at scale 0 for half a second and then fills out at once, before Navigation
// fires one second after the tap. The tapped board and the particles can be seen until then.
void coverSoon(Node& screen) {
    constexpr int kOverlayZ = 10000;
    const auto overlay = screen.addChild(LoadingScreen::create(), kOverlayZ);
    overlay->setScale(0);
    overlay->runAction(sequence(delay(0.5F), scaleTo(0, 1)));
}

// Board 3 reads row 2 and selects the feeding room; board 6 has no room and leads to the mini-game
// hub; 0 is handled first, as it has no row.
ScreenId selectDestination(int board) {
    if (board == kBackToTitle) return ScreenId::Title;
    const RoomNumber room = kBoards.at(board - 1).room;
    return room == RoomNumber::None ? ScreenId::MiniGameHub : selectRoom(room);
}

}  // namespace

bool LevelScreen::init() {
    announce();
    // LanguageSelection::close reads this and then leaves the home popup hidden.
    isMainScreen = false;
    particles_ = addChild(ParticleSetup::create(), 50);
    Touch_Method(4);
    addMap();
    Create_PlayArea();
    audio().stopAllEffects();
    startMusic("level screen.mp3");
    startListening();
    scaleYOnTallScreen(*this, 0.85F);
    return true;
}

void LevelScreen::addMap() {
    map_ = addChild(make<Layer>(), 1);
    // The map glides to one end of its reach in 3 seconds, and the 3.5 seconds of busy time set
    // below keep a drag from fighting that movement.
    map_->runAction(moveTo(3, {0, kMapReach}));
    background_ = createSprite(*map_, "LevelBg.png", kScreenCentre);
    keepBusy(*background_, 3.5F);
}

void LevelScreen::Create_PlayArea() {
    baby_ = StandingBaby::addTo(*map_, {386, 540}, 1, 1.35F);
    baby_->setScale(0.2F);
    addStops();
    addMapTrees(*map_);
    addMapSky(*this);
    addNeedMeters(*map_);
    addForegroundTrees(*map_);
    backButton_ = addTopButton("MS_prev.png", 64, 1);
    languageButton_ = addTopButton("MS_multi.png", 170, 0.5F);
    scheduleOnce(&LevelScreen::ShowFullad, 1);
}

void LevelScreen::addStops() {
    for (int board = 1; board <= std::ssize(kBoards); ++board) {
        const Board& places = kBoards.at(board - 1);
        stops_.push_back({
            .picture = createSprite(*map_, getFormatedString("Levelscreen_level%d.png", board), places.pictureAt, 2),
            .board = createSprite(*map_, getFormatedString("levelboard%d.png", board), places.boardAt, 3),
        });
    }
    for (const Board& board : kBoards) {
        addBoardLabel(*map_, board);
    }
}

Ptr<Sprite> LevelScreen::addTopButton(std::string_view picture, float x, float wiggleTurn) {
    auto button = createSprite(*this, picture, {x, 960 + kTallScreenOffset / 1.4F}, 4);
    button->setScale(0);
    button->runAction(sequence(delay(2), scaleTo(0.15F, 1.3F), scaleTo(0.15F, 0.8F), scaleTo(0.15F, 1)));
    button->runAction(wiggle(wiggleTurn));
    return button;
}

// Timers

void LevelScreen::ShowFullad() {
    demoClass::ZUQPromotion_ShowMoreButton();
    demoClass::ShowFullScreenAd();
}

void LevelScreen::Navigation() {
    fadeToScreen(selectDestination(chosenBoard_));
}

// Input

bool LevelScreen::onTouchesBegan(const Touch& touch) {
    // With the map at 50 and the finger at 300 the offset is -250; moving the finger to 340 puts
    // the map at 90, so it does not jump when a drag begins.
    dragOffset_ = map_->position().y - Touch_Point.y;
    // Cleared before the checks, so that a touch begun while busy or on a button cannot choose a
    // stop when it ends.
    touchStart_.reset();
    if (background_->isBusy()) return true;
    if (languageButton_->isHit(touch.location)) {
        openLanguagePopup(*languageButton_);
    } else if (backButton_->isHit(touch.location)) {
        TapSound();
        leaveFor(kBackToTitle, *backButton_, 0.5F);
    } else {
        touchStart_ = Touch_Point.y;
    }
    return true;
}

void LevelScreen::onTouchesMoved(const Touch& /*touch*/) {
    if (background_->isBusy()) return;
    map_->setPosition({0, std::clamp(Touch_Point.y + dragOffset_, -kMapReach, kMapReach)});
}

void LevelScreen::onTouchesEnded(const Touch& touch) {
    // A slip of exactly 10 still counts as a tap; more makes it a drag.
    if (!touchStart_ || std::abs(Touch_Point.y - *touchStart_) > kTapSlip) return;
    if (baby_->takes(touch)) {
        baby_->answerTap();
    } else {
        chooseStopAt(touch);
    }
}

void LevelScreen::logTouchEnd(const Touch& touch) const {
    logPoint(map_->toLocal(touch.location));
}

void LevelScreen::onBackKey() {
    // An open popup uses up the key press; the screen is left when there was none to close.
    if (background_->isBusy() || closeLanguagePopup()) return;
    keepBusy(*background_, kLeavingSeconds);
    fadeToScreen(ScreenId::Title);
}

void LevelScreen::chooseStopAt(const Touch& touch) {
    // Where two overlap, the higher number wins.
    for (int board = static_cast<int>(stops_.size()); board >= 1; --board) {
        const Stop& stop = stops_.at(board - 1);
        for (const auto& part : {stop.picture, stop.board}) {
            if (!part->isHit(touch.location)) continue;
            logDebug(getFormatedString("level=%d", board));
            leaveFor(board, *part, 1);
            // The particles are a child of the screen, not of the map, so the stop's place must be
            // converted, which takes in the current drag.
            particles_->ResetParticle(false, map_->toWorld(stop.picture->position()), 0.2F);
            coverSoon(*this);
            return;
        }
    }
}

void LevelScreen::leaveFor(int board, Node& tapped, float wait) {
    keepBusy(*background_, kLeavingSeconds);
    // Set before the timer starts, because Navigation takes no arguments.
    chosenBoard_ = board;
    Touch_Disable();
    TapEffect(tapped);
    demoClass::ZUQPromotion_HideMoreButton();
    scheduleOnce(&LevelScreen::Navigation, wait);
}

void LevelScreen::Tap_Sound() {
    playSound("otherbutton.mp3");
}

}  // namespace dandrelle
