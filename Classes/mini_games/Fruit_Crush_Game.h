#pragma once

#include "core/Sounds.h"
#include "engine/graphics/MotionStreak.h"
#include "mini_games/FruitThrower.h"
#include "mini_games/GameShell.h"

namespace dandrelle {

/// The fruit game: cut enough flying fruit before the time is up, and spare the bombs. All its levels run in one scene.
class Fruit_Crush_Game : public GameShell, public Creatable<Fruit_Crush_Game>, private FruitThrower::Cutter {
public:
    Fruit_Crush_Game();

    /// Goes on to the next level when this one has its cuts.
    void update(float seconds) override;
    /// This game cannot be paused, so staying in it starts it again.
    void resumeLevel() override;
    void Start_Vocal() override;

private:
    static constexpr int kLives = 3;

    void prepare() override;
    void Create_PlayArea() override;
    void introduce();
    void addCounters();
    void onInstructionsSkipped() override;
    /// Starts the countdown.
    void View_Start();
    void Fruits_Start();

    void touchPlayArea(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    void liftFinger();

    std::optional<Vec2> blade() const override;
    void onFruitCut() override;
    void onHalfCut() override { countCut(); }
    void onBombCut() override;
    void countCut();
    void showCuts(int cuts);
    void showLives();
    void praise();

    void winLevel();
    void loseLevel() override;
    void Try_Again_Called() { offerAnotherGame(); }
    void openPopup(PopupForm form, int zOrder, int tag) override;
    void stopPlay();
    void hush();

    Ptr<FruitThrower> thrower_;
    Ptr<Label> countLabel_;
    /// In the order in which they go.
    std::array<Ptr<Sprite>, kLives> lifeMarkers_;
    /// Behind the finger, and there only while a finger is down.
    Ptr<MotionStreak> trail_;
    Voice voice_;
    int cuts_ = 0;
    int bombsCut_ = 0;
    bool isOver_ = false;
};

}  // namespace dandrelle
