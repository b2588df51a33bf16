#pragma once

#include "core/ScreenLayer.h"
#include "core/Screens.h"
#include "mini_games/Countdown.h"
#include "mini_games/Games.h"
#include "mini_games/InstructionScreen.h"
#include "room/TryAgain_Popup.h"

namespace dandrelle {

/// What makes a game that game, as far as a table can say it.
struct GamePlan {
    struct Place {
        Vec2 at;
        int z;
    };

    /// How a button answers its tap.
    struct Feedback {
        std::string_view sound = "other button.mp3";
        bool swells = true;
        float lockSeconds = 0;
    };

    std::string_view className;
    GameNumber game;
    ScreenId screen;
    ScreenNumber number;
    float secondsPerLevel;
    std::string_view background;
    /// Its vertical scale on a tall screen.
    float backgroundStretch = 1.3F;
    InstructionScreen::Plan instructions;
    Place timeBar;
    Place closeButton;
    Feedback onSkip{};
    Feedback onClose{.lockSeconds = 1.5F};
    /// Of the popups that the time bar and the close button bring.
    int popupZ = 1000;
};

/// The frame around each of the three games: instructions, countdown, time bar, level label, close button and back
/// key, and the ways in which a game ends. A game adds its play area and says when a level is won.
class GameShell : public ScreenLayer, public ResumableGame {
public:
    bool init() override;
    /// Watches the time bar.
    void update(float seconds) override;
    void resumeLevel() override;

protected:
    /// The plan must outlive the game. `level` is the game's global level counter.
    GameShell(const GamePlan& plan, int& level);

    /// The first step of the set-up.
    virtual void prepare() = 0;
    /// Builds what is played with, and starts the way into the first level.
    virtual void Create_PlayArea() = 0;
    /// The instructions are already sliding out.
    virtual void onInstructionsSkipped() = 0;
    /// A touch has begun with no popup open.
    virtual void touchPlayArea(const Touch& /*touch*/) {}
    /// The time bar is full.
    virtual void loseLevel();
    virtual void openPopup(PopupForm form, int zOrder, int tag);

    /// True once for each visit of the hub.
    static bool takeInstructionsTurn();
    /// Starts the countdown with its voice, in place of an earlier one.
    void countDown(const Countdown::Timing& timing);

    void CreateProgressTimer();
    /// Empties the time bar, and starts filling it after the wait.
    void startClock(float wait);
    /// From now on the level cannot be lost to the time bar.
    void stopClock();
    /// False until there is a time bar.
    bool hasTimeLeft() const;

    /// Shows the new level for a moment.
    void popLevelLabel();
    /// The last level has been won.
    void winGame();
    void offerAnotherGame();

    const GamePlan& plan;
    int& level;
    Ptr<InstructionScreen> instructions;
    /// The background. While it is busy, the close button and the back key wait.
    Ptr<Sprite> gate;
    /// Busy while the countdown is spoken, and for a while after each praise.
    Ptr<Node> narrator;

private:
    void addLevelLabel();
    bool onTouchesBegan(const Touch& touch) override;
    void answerTap(Node& button, const GamePlan::Feedback& feedback);
    void onBackKey() override;
    void askToQuit(int zOrder);
    void View_Complete();

    Ptr<Countdown> countdown_;
    Ptr<Gauge> timeBar_;
    Ptr<Sprite> closeButton_;
    Ptr<Label> levelLabel_;
};

}  // namespace dandrelle
