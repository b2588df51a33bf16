#pragma once

#include <optional>

#include "core/HintAnimation.h"
#include "living_room/Feather.h"
#include "living_room/Pets.h"
#include "room/Room.h"
#include "room/Sparkle.h"

namespace dandrelle {

/// The living room, where the player plays with the baby: the feather, logs for the fire, her pet, and the console that
/// leads to the mini-games.
class Phase_1 : public Room, public Creatable<Phase_1> {
public:
    Phase_1();

private:
    void openHud() override;
    void Create_PlayArea() override;
    void addTheBaby();
    void addBabyShadow();
    void onGrown() override;

    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;

    void pickUpFeather();
    void tickle();
    void pickUpLog();
    void burnLog();
    void putToolAway();
    void strokePet();
    void openMiniGames();
    /// While she sleeps there is no playing: asks to go to her bed instead, and says so.
    bool sendsToBed();
    /// Her answer to a game. She takes no other until it is over, and `rest` seconds more.
    void react(std::string_view animation, float rest = 0);

    int itemInUse(const DecorationCategory& category) const override;
    void putIn(const DecorationCategory& category, int item) override;

    Ptr<HintAnimation> hints_;
    Ptr<Sparkle> sparkle_;
    Ptr<Pets> pets_;
    std::optional<Feather> feather_;
    /// The log in the player's hand.
    Ptr<Sprite> log_;
};

}  // namespace dandrelle
