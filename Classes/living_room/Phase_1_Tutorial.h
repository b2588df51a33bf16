#pragma once

#include <optional>

#include "core/HintAnimation.h"
#include "hud/NameBox.h"
#include "living_room/Feather.h"
#include "room/Tutorial.h"

namespace dandrelle {

/// The first tutorial: the player names the baby, tickles her, collects the heart and takes her to be fed.
class Phase_1_Tutorial : public Tutorial, public Creatable<Phase_1_Tutorial> {
public:
    Phase_1_Tutorial();
    bool init() override;

private:
    enum class Step { Welcome = 0, Naming = 1, Named = 2, Tickle = 3, Feed = 5 };

    void Create_PlayArea();
    void addWelcome();

    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    bool touchHeart();
    bool touchNext(const Touch& touch);
    bool touchFeedButton();
    void touchNameBox(const Touch& touch);
    /// A name that is still being typed is hers, whichever way the lesson is left.
    void leaveChain() override;

    /// Goes on to a step, which shows itself after the wait.
    void advance(Step step, float wait);
    /// Shows the current step.
    void Next_Activity();
    void create_edit();
    void named();
    void tickle();
    void navigate();
    /// While it is busy the last line is still being spoken, and the next one is left out.
    Node& voiceGate() { return scenery[keys::kLivingFloor]; }

    Step step_ = Step::Welcome;
    Ptr<HintAnimation> hints_;
    std::optional<Feather> feather_;
    Ptr<NameBox> nameBox_;
    Ptr<Sprite> heart_;
    Ptr<Sprite> feedButton_;
};

}  // namespace dandrelle
