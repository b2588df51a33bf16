#pragma once

#include "core/Creatable.h"
#include "core/ModalFlag.h"
#include "core/ScreenLayer.h"

namespace dandrelle {

/// A game that can go on from where the quit question stopped it.
class ResumableGame {
public:
    virtual ~ResumableGame() = default;
    virtual void resumeLevel() = 0;
};

/// Puts one question to the player and acts on the answer; `viewstatus` says which. Touches go on to the screen
/// beneath, which tests `isTryPopupOpen`, except for the touch that answers. The back key is that screen's business
/// too.
class TryAgain_Popup : public ScreenLayer, public Creatable<TryAgain_Popup> {
public:
    TryAgain_Popup() : ScreenLayer("TryAgain_Popup") {}
    bool init() override;

    /// Lays a new popup of that form over the screen.
    static Ptr<TryAgain_Popup> open(Node& screen, PopupForm form, int zOrder = 1000, int tag = kNoTag);

private:
    void Create_PlayArea();
    void addTitle();
    void addButtons();

    bool onTouchesBegan(const Touch& touch) override;
    bool takeAnswer();
    /// Answers the tap, and leaves by the exit half a second later.
    void answer(Sprite& button, void (TryAgain_Popup::*exit)());
    /// From now on it no longer counts as the screen's open question.
    void standAside();

    /// Plays again, or goes on after the quit question.
    void Replace_Screen();
    void BackToHome();
    void Sleep_Redirect();
    void resumeGame();

    PopupForm form_{};
    Ptr<ModalFlag> openFlag_;
    Ptr<Sprite> backdrop_;
    Ptr<Layer> panel_;
    Ptr<Sprite> yesButton_;
    Ptr<Sprite> secondButton_;
    Ptr<Sprite> closeCross_;
};

}  // namespace dandrelle
