/*
 * Shows the photo just taken on a framed card, with buttons to close or save it, and also plays
 * the camera flash. Everything is built once and kept hidden; opening swaps in the new texture and
 * pops up the backdrop and the card together. The modal flag is raised on opening and lowered on
 * closing.
 */
#include "dress_up/PhotoPopup.h"

#include "core/Drawing.h"
#include "core/Globals.h"
#include "core/Sounds.h"
#include "core/demoClass.h"

namespace dandrelle {

namespace {

constexpr float kBackdropStretch = 1.25F;

ActionPtr popIn(float restScaleY) {
    // Takes 0.4 seconds in all and overshoots to 1.13 before settling. The resting height is a
    // parameter because the backdrop stays stretched to 1.25 while the card returns to 1.
    return sequence(delay(0.2F), show(), scaleTo(0.1F, 1.13F), scaleTo(0.1F, 1, restScaleY));
}

}  // namespace

bool PhotoPopup::init() {
    openFlag_ = addChild(make<ModalFlag>(ISCameraPopupOpen));
    PhotoBackdrop = createSprite(*this, "Complete_PopupBg.png", kScreenCentre);
    PhotoBackdrop->setScaleY(kBackdropStretch);
    PhotoBackdrop->setVisible(false);

    card_ = createSprite(*this, "DummyBG.png", kScreenCentre);
    card_->setVisible(false);
    const auto PhotoFrame = createSprite(*card_, "DressUp_Frame.png", {384, 532}, 1);
    Photo = PhotoFrame->addChild(make<Sprite>(), 5);
    Photo->setPosition(PhotoFrame->size().centre() + Vec2{0, 57});
    Photo->setScale(0.807F, 0.75F);
    CloseButton = createSprite(*card_, "fruitview_close.png", {70, 975}, 5);
    SaveButton = createSprite(*card_, "DressUp_SaveButton.png", {600, 130}, 5);

    CameraFlash = createSprite(*this, "CameraFlash.png", kScreenCentre);
    // Transparent, not hidden, because `flash` changes nothing but the opacity.
    CameraFlash->setOpacity(0);
    return true;
}

void PhotoPopup::flash() {
    CameraFlash->runAction(sequence(fadeTo(0.1F, 150), fadeTo(0.1F, 0)));
    playSound("CAMERA CLICK.mp3");
}

void PhotoPopup::open(Ptr<Texture> photo) {
    openFlag_->raise();
    Photo->setTexture(std::move(photo));
    PhotoBackdrop->runAction(popIn(kBackdropStretch));
    card_->runAction(popIn(1));
}

void PhotoPopup::close(float wait) {
    // The flag drops at once, even when the parts stay visible for the length of the wait.
    openFlag_->lower();
    for (const auto& part : {PhotoBackdrop, card_}) {
        // An opening that is still under way would show it again.
        part->stopAllActions();
        part->runAction(sequence(delay(wait), hide()));
    }
}

void PhotoPopup::touch(const Touch& touch) {
    if (isMoving()) return;
    for (const auto& button : {CloseButton, SaveButton}) {
        if (!button->isHit(touch.location)) continue;
        TapButtonSound();
        TapEffect(*button);
        // Hands over the name of the saved file, not the texture on show. Both buttons then close
        // the popup.
        if (button == SaveButton) demoClass::Photo_Save(kSavedPicture);
        close(0.4F);
    }
}

}  // namespace dandrelle
