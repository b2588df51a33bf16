/*
 * Puts up the level-up window, with the baby at her present stage, particles and a cheer. While
 * its flag is raised it claims every touch that begins, so the screen below gets none. Closing
 * lowers the flag and shrinks the content; the layer itself is not removed here, but lets touches
 * through from then on.
 */
#include "hud/LevelUpgrade.h"

#include "baby/Baby.h"
#include "core/Drawing.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/ParticleSetup.h"
#include "core/TimedActions.h"

namespace dandrelle {

namespace {

constexpr Vec2 kWindowCentre{383, 596};

/// Behind the card, with her face in its round window.
constexpr ByStage<BabyPlace> kBabyPlaces{
    .newborn = {{380, 379}, 0.35F, 2},
    .toddler = {{380, 310}, 0.7F, 2},
    .girl = {{380, 168}, 0.7F, 2},
};

}  // namespace

bool LevelUpgrade::init() {
    announce();
    startListening();
    touchListener().swallows = true;
    SetTouchWithDuration(1);
    openFlag_ = ModalFlag::raiseOn(*this, is_levelupgrade);

    addContent();
    // A child of the layer and not of content_, so close() does not shrink the particles with the
    // card.
    addChild(ParticleSetup::create(), 5)->ResetParticle(false, kWindowCentre, 0.5F);
    runAction(sequence(delay(0.3F), FxSoundAction::create("cheer sound.mp3", 1.5F)));
    scaleYOnTallScreen(*this, kTallScreenSqueeze);
    return true;
}

void LevelUpgrade::addContent() {
    content_ = addChild(make<Layer>(), 1);
    scaleYOnTallScreen(*createSprite(*content_, "Complete_PopupBg.png", kScreenCentre, 1), 1.7F);
    createSprite(*content_, "LevelUp_Popup.png", kScreenCentre, 3);
    closeButton_ = createSprite(*content_, "fruitview_close.png", {118, 828}, 3);
    createSprite(*content_, "LevelUp_Shine.png", {375, 580}, 3)->runAction(forever(rotateBy(5, 360)));
    createSprite(*content_, "LevelUp_CircleBack.png", kWindowCentre, 1);
    const auto baby = Baby::addTo(*content_, WhichCharacter, kBabyPlaces[WhichCharacter]);
    if (WhichCharacter == Stage::Newborn) HideSlot(*baby, "hair_back");
    createSprite(*content_, "LevelUp_CircleUp.png", {380, 595}, 3);
    createSprite(*content_, "LevelUp_Text.png", {380, 770}, 3);
    // Level and stage are read once, while the window is built, so both must be up to date before
    // it is created.
    createHeadline(*content_, getFormatedString("Level %d", Level_Number), {394, 385}, 50, 520, 3);
}

bool LevelUpgrade::onTouchesBegan(const Touch& /*touch*/) {
    if (!openFlag_->isRaised()) return false;
    if (closeButton_->boundingBox().contains(Touch_Point)) close();
    return true;
}

void LevelUpgrade::close() {
    TapSound();
    TapEffect(*closeButton_);
    // Lowered before the shrinking ends, so touches pass through during that last 0.1 seconds.
    openFlag_->lower();
    content_->runAction(scaleTo(0.1F, 0));
}

void LevelUpgrade::Tap_Sound() {
    playSound("Other button.mp3");
}

}  // namespace dandrelle
