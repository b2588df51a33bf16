/*
 * Builds the card once, then shows and hides it by its scale, so its sprites and labels outlast a
 * close. The HUD passes each touch on the open card to touch(), which does the card's own work and
 * returns what the HUD has to do. Tapping the name plate hides the card and puts a name box on the
 * HUD, and touches then reach touchNameBox(). The open flag stays raised all through the typing,
 * although the card is at scale 0, and is lowered when the box is done.
 */
#include "hud/CharacterLayer.h"

#include "baby/Baby.h"
#include "core/Drawing.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/Keys.h"
#include "core/Progress.h"

namespace dandrelle {

namespace {

struct StageSlot {
    Vec2 picture;
    int level;
    Vec2 badge;
};

// The level serves twice: as the threshold from which the stage's picture shows, and as the number
// in its badge's file name.
constexpr ByStage<StageSlot> kStageSlots{
    .newborn = {{189, 446}, kFirstLevel, {186, 307}},
    .toddler = {{364, 463}, kToddlerLevel, {360, 307}},
    .girl = {{556, 501}, kGirlLevel, {535, 307}},
};

constexpr float kNameFontSize = 25;
constexpr Size kNameRoom{350, 200};

constexpr float kShortPause = 1.5F;
constexpr float kLongPause = 2;

const char* musicPicture() {
    return music == 1 ? "charlayer_music.png" : "charlayer_music_off.png";
}

std::string levelText() {
    return getFormatedString("Level %d", Level_Number);
}

}  // namespace

bool CharacterLayer::init() {
    openFlag_ = addChild(make<ModalFlag>(Is_CharLayerOpen));
    // An empty node that carries the pause after a tap, apart from actions on the card itself.
    pause_ = addChild(make<Node>());

    createSprite(*this, "Complete_PopupBg.png", kScreenCentre, 1)->setScaleY(1.3F);
    createSprite(*this, "charlayer_Popup.png", kScreenCentre, 1);
    namePlate_ = createSprite(*this, "charlayer_Name.png", {384, 786}, 1);
    levelLabel_ = createHeadline(*this, levelText(), {386, 675}, 50, 520, 1);
    musicButton_ = createSprite(*this, musicPicture(), {325, 189}, 1);
    replayButton_ = createSprite(*this, "charlayer_education.png", {473, 189}, 1);
    addStagePictures();
    closeButton_ = createSprite(*this, "fruitview_close.png", {82, 880}, 1);
    addName();
    setScale(0);
    return true;
}

void CharacterLayer::addStagePictures() {
    for (const Stage stage : {Stage::Newborn, Stage::Toddler, Stage::Girl}) {
        const StageSlot& slot = kStageSlots[stage];
        // Two pictures share each spot. This one keeps its scale, while the next, held in
        // stagePictures_, is at scale 0 until its level is reached. Stage numbers start at 1,
        // hence the index of one less.
        createSprite(*this, getFormatedString("charlayer_character %d_1.png", number(stage)), slot.picture, 1);
        stagePictures_.at(number(stage) - 1) =
            createSprite(*this, getFormatedString("charlayer_character %d.png", number(stage)), slot.picture, 1);
        showStage(stage, Level_Number >= slot.level);
    }
    for (const StageSlot& slot : {kStageSlots.newborn, kStageSlots.toddler, kStageSlots.girl}) {
        createSprite(*this, getFormatedString("charlayer_Level %d.png", slot.level), slot.badge, 1);
    }
}

void CharacterLayer::addName() {
    nameLabel_ = addChild(make<Label>("", "Arial Black.ttf", kNameFontSize), 1);
    nameLabel_->setPosition({411, 715});
    nameLabel_->setTextColor(kBlack);
    // A long name wraps in it, at the same size.
    nameLabel_->setBox(kNameRoom);
    showName();
    createSprite(*this, "charlayer_pen.png", {567, 823}, 55);
}

void CharacterLayer::open() {
    keepBusy(*pause_, kShortPause);
    openFlag_->raise();
    // The tutorial may have named her since.
    showName();
    setScale(1);
}

void CharacterLayer::close() {
    openFlag_->lower();
    setScale(0);
    // The box is not a child of the card, so shrinking the card does not hide it.
    if (nameBox_) nameBox_->dismiss();
}

// The order of the tests matters: the close button and the name plate come before an open name
// box, and that box in turn keeps touches from the replay and music buttons.
CharacterLayer::Request CharacterLayer::touch(Vec2 point) {
    if (closeButton_->boundingBox().contains(point)) {
        TapButtonSound();
        TapEffect(*closeButton_);
        close();
        keepBusy(*pause_, kShortPause);
    } else if (namePlate_->boundingBox().contains(point)) {
        edit_create();
        return Request::LockInput;
    } else if (nameBox_ && nameBox_->isOpen()) {
        return touchNameBox(point);
    } else if (replayButton_->boundingBox().contains(point)) {
        closeForTutorial();
        return Request::ReplayTutorial;
    } else if (musicButton_->boundingBox().contains(point) && !musicButton_->isBusy()) {
        switchMusic();
    }
    return Request::None;
}

void CharacterLayer::edit_create() {
    keepBusy(*pause_, kLongPause);
    setScale(0);
    logDebug("keyboard create");
    // An open box is left as it is, with its text. A closed one is taken off the HUD and replaced
    // by a new one.
    if (nameBox_ && nameBox_->isOpen()) return;
    if (nameBox_) nameBox_->removeFromParent();
    // The callback points back to this card, so the card must still exist when the box calls it.
    nameBox_ = NameBox::addTo(*parent(), [this] {
        Is_active();
        showName();
    });
}

CharacterLayer::Request CharacterLayer::touchNameBox(Vec2 point) {
    // The box comes first: its close button hangs over the left end of the text.
    if (nameBox_->boundingBox().contains(point)) {
        logDebug("keyboard open");
        keepBusy(*pause_, kLongPause);
        TapButtonSound();
        nameBox_->OpenKeyboard();
        return Request::AwaitTyping;
    }
    // The point is in the HUD's space but isHit() is given world coordinates, so the parent
    // converts it.
    if (nameBox_->closeButton().isHit(parent()->toWorld(point))) {
        logDebug("keyboard close");
        keepBusy(*pause_, kShortPause);
        // The flag is lowered a second later, so until then the card still counts as open for the
        // back key.
        scheduleOnce(&CharacterLayer::Is_active, 1);
        nameBox_->confirm();
        nameBox_->dismiss();
        // The label is read from the store, so it is refreshed after the box has confirmed.
        showName();
    }
    return Request::None;
}

void CharacterLayer::Is_active() {
    openFlag_->lower();
}

void CharacterLayer::closeForTutorial() {
    logDebug("elseeeeeeeee click");
    keepBusy(*pause_, kShortPause);
    TapButtonSound();
    TapEffect(*replayButton_);
    // The card stays in view for 0.9 seconds so that the button's tap effect can be seen, though
    // the open flag is lowered at once.
    runAction(sequence(delay(0.9F), scaleTo(0, 0)));
    openFlag_->lower();
}

void CharacterLayer::switchMusic() {
    TapEffect(*musicButton_);
    toggleMusic();
    // Must follow the toggle, since the picture is chosen from the new music setting.
    musicButton_->setPicture(musicPicture());
}

void CharacterLayer::showStage(Stage stage, bool shown) {
    stagePictures_.at(number(stage) - 1)->setScale(shown ? 1 : 0);
}

void CharacterLayer::showLevel() {
    levelLabel_->setText(levelText());
}

void CharacterLayer::showName() {
    nameLabel_->setText(setApart(store().getString(keys::kBabyName)));
}

}  // namespace dandrelle
