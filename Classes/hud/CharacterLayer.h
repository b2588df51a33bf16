#pragma once

#include <array>

#include "core/ModalFlag.h"
#include "hud/NameBox.h"

namespace dandrelle {

/// The baby's card: her growth stages, level and name, the music switch and the way back into the tutorial.
/// It starts closed. Its name box lies on the HUD, since the card shrinks away while the box shows.
class CharacterLayer : public Layer {
public:
    /// What a touch asks of the HUD.
    enum class Request { None, LockInput, AwaitTyping, ReplayTutorial };

    bool init() override;

    void open();
    void close();
    /// True for a moment after each tap, and while the card closes for the tutorial.
    bool ignoresTouches() const { return isBusy() || pause_->isBusy(); }
    /// A touch while the card or its name box is open, in the HUD's space.
    Request touch(Vec2 point);

    void showStage(Stage stage, bool shown);
    /// Brings the card up to date with `Level_Number`.
    void showLevel();

private:
    void addStagePictures();
    void addName();
    void edit_create();
    Request touchNameBox(Vec2 point);
    void showName();
    void Is_active();
    void closeForTutorial();
    void switchMusic();

    Ptr<ModalFlag> openFlag_;
    Ptr<Node> pause_;
    Ptr<Sprite> namePlate_;
    Ptr<Sprite> musicButton_;
    Ptr<Sprite> replayButton_;
    Ptr<Sprite> closeButton_;
    Ptr<Label> levelLabel_;
    Ptr<Label> nameLabel_;
    std::array<Ptr<Sprite>, 3> stagePictures_;
    Ptr<NameBox> nameBox_;
};

}  // namespace dandrelle
