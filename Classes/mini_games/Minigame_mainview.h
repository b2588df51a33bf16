#pragma once

#include "hud/HudHost.h"
#include "mini_games/Games.h"
#include "mini_games/ScoreBoard.h"
#include "room/BabyScreen.h"

namespace dandrelle {

/// The playground from which the three games start, with their score board. Each visit rewards a game that went well
/// with a heart, and sets every game back to its instructions and its first level.
class Minigame_mainview : public HudHost, public Creatable<Minigame_mainview>, private BabyScreen {
public:
    Minigame_mainview();
    bool init() override;
    void update(float seconds) override;

private:
    void rewardAndResetGames();
    void Create_PlayArea();
    void addTheBaby();

    bool onTouchesBegan(const Touch& touch) override;
    bool closeOwnPopup() override;
    void Boardpopup_open();
    void choose(GameNumber game);
    /// Leaves for the chosen game.
    void Navigation();
    Ptr<Sprite>& thumbnail(GameNumber game) { return thumbnails_.at(number(game) - 1); }

    /// Busy once a game has been chosen.
    Ptr<Sprite> background_;
    std::array<Ptr<Sprite>, kGames.size()> thumbnails_;
    Ptr<Sprite> boardButton_;
    Ptr<ScoreBoard> board_;
    GameNumber chosenGame_{};
};

}  // namespace dandrelle
