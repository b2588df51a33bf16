#pragma once

#include <optional>

#include "bedroom/NightLamp.h"
#include "core/HintAnimation.h"
#include "room/Tutorial.h"

namespace dandrelle {

/// The last tutorial: the player switches the lamp off, sees her dream, and switches it on again.
class Sleepview_Tutorial : public Tutorial, public Creatable<Sleepview_Tutorial> {
public:
    Sleepview_Tutorial();
    bool init() override;

private:
    enum class Step { SwitchOff, Dreaming, SwitchOn, Done };

    void addBabyInBed();
    bool onTouchesBegan(const Touch& touch) override;
    void next();
    void switchLamp();
    void pointAtLamp(float wait);
    void BackToPlayarea();
    void leaveChain() override;

    Step step_ = Step::SwitchOff;
    Ptr<HintAnimation> hints_;
    std::optional<NightLamp> lamp_;
};

}  // namespace dandrelle
