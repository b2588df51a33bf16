#pragma once

#include <optional>
#include <vector>

#include "core/Creatable.h"
#include "core/ParticleSetup.h"
#include "front_end/FrontEndScreen.h"
#include "front_end/StandingBaby.h"

namespace dandrelle {

/// The map from which the player picks a room. It can be dragged up and down. The needs rest while it is shown.
class LevelScreen : public FrontEndScreen, public Creatable<LevelScreen> {
public:
    LevelScreen() : FrontEndScreen("LevelScreen") {}
    bool init() override;

    // Not used by this screen.
    void Tap_Sound() override;

private:
    /// A place on the map: its picture, and the board with its name.
    struct Stop {
        Ptr<Sprite> picture;
        Ptr<Sprite> board;
    };

    // Set-up
    void addMap();
    void Create_PlayArea();
    void addStops();
    Ptr<Sprite> addTopButton(std::string_view picture, float x, float wiggleTurn);

    // Timers
    void ShowFullad();
    void Navigation();

    // Input
    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    void logTouchEnd(const Touch& touch) const override;
    void onBackKey() override;
    void chooseStopAt(const Touch& touch);
    /// Locks the screen, and leaves for the board's place after the wait.
    void leaveFor(int board, Node& tapped, float wait);

    Ptr<ParticleSetup> particles_;
    Ptr<Layer> map_;
    /// Also the busy timer: new touches, drags and the back key are ignored while it runs an action.
    Ptr<Sprite> background_;
    Ptr<StandingBaby> baby_;
    /// By board number, less one.
    std::vector<Stop> stops_;
    Ptr<Sprite> backButton_;
    Ptr<Sprite> languageButton_;

    /// The map's height above the finger that drags it.
    float dragOffset_ = 0;
    /// The height at which the touch began; nothing when a button took it.
    std::optional<float> touchStart_;
    int chosenBoard_ = 0;
};

}  // namespace dandrelle
