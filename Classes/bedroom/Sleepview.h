#pragma once

#include <optional>

#include "bedroom/NightLamp.h"
#include "room/Room.h"
#include "room/Sparkle.h"

namespace dandrelle {

/// The bedroom, whose lamp puts the baby to sleep and wakes her. Rested, she stirs by herself, but she counts as asleep
/// until the light is on again.
class Sleepview : public Room, public Creatable<Sleepview> {
public:
    Sleepview();

    void update(float seconds) override;
    void Start_Vocal() override;

private:
    void Create_PlayArea() override;
    void addTheBaby();
    /// Awake or asleep, as she was left.
    void tuckHerIn();
    void layGrownBaby() override;

    bool onTouchesBegan(const Touch& touch) override;
    void switchLamp();
    void keepRest();
    void stirWhenRested();
    void leaveForWish() override;

    void putIn(const DecorationCategory& category, int item) override;
    void categoryChosen(const DecorationCategory& category) override;

    std::optional<NightLamp> lamp_;
    Ptr<Sparkle> sparkle_;
};

}  // namespace dandrelle
