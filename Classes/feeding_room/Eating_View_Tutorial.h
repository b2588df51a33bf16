#pragma once

#include "feeding_room/Mouth.h"
#include "room/CareTutorial.h"

namespace dandrelle {

/// The second tutorial: the player feeds the baby, collects the heart and takes her to the bathroom.
class Eating_View_Tutorial : public CareTutorial, public Creatable<Eating_View_Tutorial> {
public:
    Eating_View_Tutorial();

private:
    enum class Step { Feed = 0, CollectHeart = 1, Praised = 3, ToTheBath = 4 };

    void Create_PlayArea() override;
    void layTable();
    Node& voiceGate() override { return scenery[keys::kFeedingWall]; }

    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    void answerNext();

    void pickUpFood();
    void eat();

    Step Tutorial_Step = Step::Feed;
    Mouth Mouth_Target;
    Ptr<Sprite> plateFood_;
    /// Its copy in the player's hand.
    Ptr<Sprite> Dragged_Food;
};

}  // namespace dandrelle
