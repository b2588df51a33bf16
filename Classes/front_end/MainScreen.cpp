/*
 * Sets up the title screen with its toggles and its share, language and play buttons, and sends
 * the player on to the tutorial or the map. init lays out the entrance as a timeline of delayed
 * actions and timers, and touches are enabled at 4 seconds. After that the background doubles as
 * the busy timer: while an action runs on it, onTouchesBegan ignores the touch, which keeps taps
 * from piling up. The music and voice switches live in globals, from which the toggle buttons take
 * their pictures.
 */
#include "front_end/MainScreen.h"

#include <fmt/format.h>

#include "core/Drawing.h"
#include "core/Globals.h"
#include "core/Keys.h"
#include "core/ParticleSetup.h"
#include "core/Random.h"
#include "core/Screens.h"
#include "core/Snapshot.h"
#include "core/demoClass.h"
#include "front_end/SavedGame.h"

namespace dandrelle {

namespace {

constexpr const char* kMusic = "main screen.mp3";
/// How far the things at the bottom move down on a tall screen.
constexpr float kTitleOffset = 127;
constexpr float kButtonRow = 68.75F - kTitleOffset;
constexpr float kBelowWindow = -200;
constexpr float kPauseAfterTap = 3;

const char* musicPicture() {
    return music == 1 ? "MS_soundon.png" : "MS_soundof.png";
}

const char* voicePicture() {
    return effects == 1 ? "MS_vocalon.png" : "MS_vocalof.png";
}

}  // namespace

bool MainScreen::init() {
    openSavedGame();
    prepareRun();
    isMainScreen = true;
    Touch_Disable();
    scheduleOnce(&MainScreen::Touchenable, 4);
    showCustomPopup();
    // Fires at 1.5 seconds and keeps the screen busy for 2.5, so that the busy time ends at 4
    // seconds, just as Touchenable runs.
    scheduleOnce(&MainScreen::Start_Vocal, 1.5F);

    // Made once and left stopped; play() moves it to the play button and restarts it, which is why
    // it is not removed when done.
    burst_ = AddParticle(*this, kBurstParticles, {524.17F, 152.03F - kTitleOffset}, /*stopAtOnce=*/true,
                         /*removeWhenDone=*/false, 100);
    addBackground();
    addBaby();
    addButterfly();
    addButtons();
    title_ = GameTitle::addTo(*this);
    addBird();
    scaleYOnTallScreen(*this, kTallScreenSqueeze);

    scheduleOnce(&MainScreen::Effect, 1);
    listenToTouches();
    // Two clouds start at once, so the sky is not empty before the timer brings its first one.
    GenerateCloudAnimation();
    GenerateCloudAnimation();
    schedule(&MainScreen::GenerateCloudAnimation, 5);
    scheduleOnce(&MainScreen::EnabledKeyBack, 1);
    return true;
}

void MainScreen::showCustomPopup() {
    demoClass::ZUQPromotion_ShowHomeScreenPopup(true);
    demoClass::ZUQPromotion_ShowMoreButton();
    startMusic(kMusic);
}

void MainScreen::addBackground() {
    background_ = createSprite(*this, "MS_bg.png", kScreenCentre, -1);
    scaleYOnTallScreen(*background_, 1.3F);
    keepBusy(*background_, 3.5F);
    AddParticle(*this, "SkyParticle.plist", {384, 700}, 0);
}

void MainScreen::addBaby() {
    baby_ = StandingBaby::addTo(*this, {558.71F, 8.83F - kTitleOffset}, 2, 1.5F);
    baby_->setOpacity(0);
    baby_->setScale(0);
    baby_->runAction(
        sequence(delay(2.2F), spawn(scaleTo(0.3F, 1), fadeIn(0.3F)), swell(0.2F, 1.2F, 1), swell(0.2F, 1.1F, 0.9F)));
}

void MainScreen::addButterfly() {
    constexpr Vec2 kPerch{220, 403};
    const auto butterfly = createSkeletonAnimation(*this, "Butterfly", 1, kPerch - Vec2{0, kTitleOffset}, 2);
    butterfly->setAnimation(kTrack, "Fly", /*loop=*/true);
    butterfly->runAction(
        forever(delay(1), moveTo(1, {240, 380}), moveTo(1, kPerch), moveTo(4, {448, 520}), moveTo(4, kPerch)));
}

void MainScreen::addButtons() {
    playButton_ = createSprite(*this, "MS_play.png", {170.35F, 535.96F + kTallScreenOffset});
    // The button starts transparent, and onTouchesBegan asks for full opacity, so it cannot be
    // tapped before it has faded in at 2 seconds.
    playButton_->setScale(0);
    playButton_->setOpacity(0);
    playButton_->runAction(sequence(delay(1.5F), spawn(scaleTo(0.5F, 1), fadeIn(0.5F))));

    constexpr float kStart = kBelowWindow - kTitleOffset;
    musicToggle_ = addBottomButton(musicPicture(), {301.14F, kStart}, 301.14F, 2.1F);
    voiceToggle_ = addBottomButton(voicePicture(), {184.33F, kStart}, 184.33F, 2.1F);
    shareButton_ = addBottomButton("MS_share.png", {66.52F, kStart}, 66.52F, 2);
    languageButton_ = addBottomButton("MS_multi.png", {417.94F, kBelowWindow}, 418, 2.2F);
}

Ptr<Sprite> MainScreen::addBottomButton(std::string_view picture, Vec2 start, float x, float wait) {
    auto button = createSprite(*this, picture, start, 5);
    button->runAction(sequence(delay(wait), easeBackOut(moveTo(0.5F, {x, kButtonRow}))));
    return button;
}

void MainScreen::addBird() {
    const auto bird = createSprite(*this, "Bird_1.png", {1500, 812.51F}, 5);
    bird->runAction(forever(animate({"Bird_1.png", "Bird_2.png", "Bird_3.png", "Bird_4.png", "Bird_5.png"}, 0.1F)));
    // One round takes 2 + 8 + 0.5 = 10.5 seconds; the bird is put back at 1500 once it has passed
    // the left edge, so the jump is unseen.
    bird->runAction(forever(delay(2), moveTo(8, {-250, 812.51F}), delay(0.5F), place({1500, 812})));
}

// Timers

void MainScreen::Start_Vocal() {
    audio().stopMusic();
    startMusic(kMusic);
    playSound(kTitleVoice);
    keepBusy(*background_, 2.5F);
}

void MainScreen::Effect() {
    shareButton_->runAction(wiggle(0.7F));
    voiceToggle_->runAction(wiggle(0.9F, 0.9F));
    musicToggle_->runAction(wiggle(1));
    languageButton_->runAction(wiggle(0.5F));
    playButton_->runAction(forever(scaleTo(1, 0.9F), scaleTo(0.2F, 1), delay(1.5F)));
    if (title_) title_->startIdling();
}

void MainScreen::GenerateCloudAnimation() {
    const float scale = randomSpan(0.5F, 0.5F);
    const auto cloud = createSprite(*this, "lvl_cloude2.png", {900, randomBetween(700, 1000)}, -1);
    cloud->setScale(scale);
    // The cloud ends at x = 900 - 1000 = -100 and then removes itself. It lives 20 seconds and a
    // new one comes every 5, so about four are alive at a time.
    cloud->runAction(sequence(moveBy(20, {-1000, 0}), removeSelf()));
}

void MainScreen::ShowMoreApp() {
    if (!isMultiLanguagePopupOpen) demoClass::ZUQPromotion_ShowMoreButton();
}

void MainScreen::navigate() {
    const bool firstPlay = !store().getBool(keys::kTutorialStarted);
    // Recorded on departure, so a tutorial that is broken off is not started again by the next tap
    // on play.
    if (firstPlay) store().setBool(keys::kTutorialStarted, true);
    fadeToScreen(firstPlay ? ScreenId::LivingRoomTutorial : ScreenId::Map);
}

// Input

bool MainScreen::onTouchesBegan(const Touch& touch) {
    if (background_->isBusy()) return true;
    // The first match takes the touch, so where things overlap the buttons go before the baby, and
    // the title comes last.
    if (shareButton_->isHit(touch.location)) {
        share();
    } else if (languageButton_->isHit(touch.location)) {
        chooseLanguage();
    } else if (voiceToggle_->isHit(touch.location)) {
        switchVoices();
    } else if (musicToggle_->isHit(touch.location)) {
        switchMusic();
    } else if (playButton_->opacity() == kOpaque && playButton_->isHit(touch.location)) {
        play();
    } else if (baby_->takes(touch)) {
        baby_->answerTap();
    } else if (title_) {
        title_->offer(touch, *background_);
    }
    return true;
}

void MainScreen::logTouchEnd(const Touch& /*touch*/) const {
    logDebug(fmt::format("Vec2(POSX*{:.2f},POSY*{:.2f})", Touch_Point.x, Touch_Point.y));
}

void MainScreen::onBackKey() {
    if (!closeLanguagePopup()) demoClass::getInstance();
}

void MainScreen::share() {
    keepBusy(*background_, kPauseAfterTap);
    demoClass::ZUQPromotion_HideMoreButton();
    scheduleOnce(&MainScreen::ShowMoreApp, 1);
    TapSound();
    shareButton_->runAction(swell(0.2F, 1.1F, 1));

    // The snapshot is taken of this screen, so the buttons are hidden for it and must be shown
    // again whether or not it was saved.
    showButtons(false);
    const bool saved = saveSnapshot(*this) != nullptr;
    director().runningScene()->setScaleY(ScalePixels / 100);
    if (saved) demoClass::Open_Share_Sheet();
    showButtons(true);
}

void MainScreen::showButtons(bool shown) {
    for (const auto& button : {voiceToggle_, musicToggle_, languageButton_, playButton_, shareButton_}) {
        button->setVisible(shown);
    }
}

void MainScreen::chooseLanguage() {
    keepBusy(*background_, kPauseAfterTap);
    // A ShowMoreApp timer still waiting from share() would bring back the button that the next
    // line hides.
    unschedule(&MainScreen::ShowMoreApp);
    demoClass::ZUQPromotion_HideMoreButton();
    openLanguagePopup(*languageButton_);
}

void MainScreen::switchVoices() {
    TapEffect(*voiceToggle_);
    // A value other than 1 counts as off and turns to 1, and 1 turns to 0; the result serves
    // directly as the volume.
    effects = effects == 1 ? 0 : 1;
    voiceToggle_->setPicture(voicePicture());
    audio().setEffectsVolume(static_cast<float>(effects));
    if (effects == 1) TapSound();
}

void MainScreen::switchMusic() {
    TapEffect(*musicToggle_);
    // Must come before the picture is set, because musicPicture() reads the switch that this
    // changes.
    toggleMusic();
    musicToggle_->setPicture(musicPicture());
}

void MainScreen::play() {
    keepBusy(*background_, kPauseAfterTap);
    // The button is then no longer kOpaque, so further taps on it fail the check in
    // onTouchesBegan.
    playButton_->setOpacity(kLatched);
    demoClass::ZUQPromotion_HideMoreButton();
    playButton_->runAction(swell(0.2F, 1.1F, 1));
    playSound("PARTICLE 1.mp3");
    burst_->setPosition(playButton_->position());
    burst_->restart();
    scheduleOnce(&MainScreen::navigate, 0.5F);
}

}  // namespace dandrelle
