/*
 * Builds the playground screen and turns a touch into a game, the score board or a popup. Setting
 * up pays out a heart for good results, resets the games' counters and then lays out thumbnails,
 * baby and board. A touch is offered to the board first and goes on to the thumbnails only while
 * the board's flag is down. A chosen game is remembered, the background is kept busy so that no
 * second choice gets in, and the screen changes after a short delay.
 */
#include "mini_games/Minigame_mainview.h"

#include <algorithm>

#include "baby/Outfit.h"
#include "core/Drawing.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/Progress.h"
#include "core/Screens.h"
#include "mini_games/Butterfly.h"
#include "room/TryAgain_Popup.h"

namespace dandrelle {

namespace {

// BabyScreen takes this table by reference, so it has static storage and outlives every screen
// built on it.
const MoodTable kMoods{
    .moods = playtimeMoods(),
    .queues = {{.wish = RoomNumber::FeedingRoom,
                .stage = Stage::Girl,
                .pick = QueueRow::Pick::First,
                .sound = "Girl_1_Phase_Hungry.mp3"}},
    .dirt = MoodTable::Dirt::OnTheNewborn,
};

constexpr Vec2 kBabySpot{418, 278};
constexpr ByStage<BabyPlace> kBabyPlaces{{kBabySpot, 0.6F, 2}, {kBabySpot, 0.95F, 1}, {kBabySpot, 0.8F, 1}};

constexpr Vec2 kFirstThumbnail{169, 118 - kTallScreenOffset};
constexpr Vec2 kThumbnailStep{216, 0};
// Looked up by game number minus one, so the order here must follow the numbering of GameNumber.
constexpr std::array kGameScreens{ScreenId::HappyFaceGame, ScreenId::MemoryGame, ScreenId::FruitGame};
constexpr int kLevelForAHeart = 4;
constexpr int kOverHud = 51;
constexpr int kUnderHud = 49;

}  // namespace

Minigame_mainview::Minigame_mainview() : HudHost("Minigame_mainview"), BabyScreen(*this, kMoods) {}

// Set-up

bool Minigame_mainview::init() {
    isMainScreen = false;
    announce();
    addHud();
    audio().stopAllEffects();
    background_ = createSprite(*this, "Minigame_bg.png", kScreenCentre);
    AddParticle(*this, "SkyParticle.plist", {384, 700}, 0);
    // The reward goes through Hud_Layer, so the HUD has to be added before this.
    rewardAndResetGames();
    Create_PlayArea();
    startListening();
    // The update it starts uses board_ on each frame, so the play area must exist by then.
    scheduleUpdate();
    scaleYOnTallScreen(*this, kTallScreenSqueeze);
    scaleYOnTallScreen(*background_, 1.3F);
    return true;
}

void Minigame_mainview::rewardAndResetGames() {
    // The highest of the three levels decides, so levels 2, 5 and 1 earn a single reward because 5
    // reaches 4. This must be read before the next line sets the counters back.
    if (std::max({happyPhaseNO, MemoryLevel, number_count}) >= kLevelForAHeart) Hud_Layer->Add_Heart(361, 5);
    happyPhaseNO = MemoryLevel = number_count = 1;
    IsFirst = 0;
}

void Minigame_mainview::Create_PlayArea() {
    Vec2 place = kFirstThumbnail;
    for (const GameNumber game : kGames) {
        thumbnail(game) = createSprite(*this, getFormatedString("Minigame_thumb%d.png", number(game)), place, 1);
        place += kThumbnailStep;
    }
    boardButton_ = createSprite(*this, "Minigame_Highest Score.png", {692, 278}, 1);
    addTheBaby();
    board_ = addChild(make<ScoreBoard>(), kOverHud);
    AddButterfly(*this);
    AddButterfly(*this);
}

void Minigame_mainview::addTheBaby() {
    // The saved state comes first, because the opacity and the newborn's shadow below depend on
    // Is_Sleep.
    loadSleep();
    loadOutfit();
    if (WhichCharacter == Stage::Newborn) loadPacifier();

    addBaby(WhichCharacter, kBabyPlaces[WhichCharacter]);
    dress(*Baby_Skeleton);
    Baby_Skeleton->loop(kIdle);
    if (Is_Sleep) Baby_Skeleton->setOpacity(0);
    if (WhichCharacter != Stage::Newborn) {
        addDropShadow(*Baby_Skeleton, {6, 10}, WhichCharacter == Stage::Girl ? 1.5F : 1);
    } else if (!Is_Sleep) {
        addDropShadow(*Baby_Skeleton, {2, 3}, 3);
    }
    moodMachine->startSoon();
}

void Minigame_mainview::update(float /*seconds*/) {
    // The HUD's level-up popup takes every touch, so it must not open unseen behind the board.
    board_->setZOrder(is_levelupgrade ? kUnderHud : kOverHud);
}

// Touches

bool Minigame_mainview::onTouchesBegan(const Touch& touch) {
    if (background_->isBusy() || Is_CharLayerOpen || isTryPopupOpen) return true;
    board_->touch(touch);
    if (Is_boardpopup) return true;

    for (const GameNumber game : kGames) {
        if (thumbnail(game)->isHit(touch.location)) choose(game);
    }
    if (boardButton_->isHit(touch.location)) Boardpopup_open();
    return true;
}

void Minigame_mainview::Boardpopup_open() {
    Tap_Sound();
    TapEffect(*boardButton_);
    board_->open();
}

// Returns false when no board was open, which tells the caller that nothing has been closed.
bool Minigame_mainview::closeOwnPopup() {
    if (!Is_boardpopup) return false;
    board_->close();
    return true;
}

void Minigame_mainview::choose(GameNumber game) {
    // Kept in a member because the scheduled Navigation takes no argument. When the baby sleeps,
    // the popup opens instead and no Navigation is scheduled.
    chosenGame_ = game;
    if (Is_Sleep) {
        TryAgain_Popup::open(*this, PopupForm::GoToBed);
        return;
    }
    // The 1.5 seconds outlast the 0.8 until Navigation, so onTouchesBegan refuses another game in
    // between.
    keepBusy(*background_, 1.5F);
    Tap_Sound();
    Touch_Method(0.7F);
    TapEffect(*thumbnail(game));
    scheduleOnce(&Minigame_mainview::Navigation, 0.8F);
}

void Minigame_mainview::Navigation() {
    switchToScreen(kGameScreens.at(number(chosenGame_) - 1));
}

}  // namespace dandrelle
