#pragma once

#include <optional>

#include "bathroom/WashingTools.h"
#include "room/CareTutorial.h"

namespace dandrelle {

/// The third tutorial: the player soaps and showers the baby, collects a heart for each, and takes her to bed.
class Bath_View_Tutorial : public CareTutorial, public Creatable<Bath_View_Tutorial> {
public:
    Bath_View_Tutorial();

private:
    enum class Step { Soap, FirstHeart, Shower, SecondHeart, Bed };

    void Create_PlayArea() override;
    Node& voiceGate() override;

    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    void repeatStep();
    void heartCollected();
    void touchTool();
    void putToolAway();

    Step Tutorial_Step = Step::Soap;
    Voice narrator_;
    Lather lather_;
    std::optional<Soap> soap_;
    std::optional<Shower> shower_;
    CareTool* Tool_In_Hand = nullptr;
};

}  // namespace dandrelle
