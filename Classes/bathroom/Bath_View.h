#pragma once

#include <optional>

#include "bathroom/ToothBrush.h"
#include "bathroom/Towel.h"
#include "bathroom/WashingTools.h"
#include "room/Room.h"

namespace dandrelle {

/// The bathroom: soap, shower and towel, in that order, and the tooth brush at any time.
class Bath_View : public Room, public Creatable<Bath_View> {
public:
    Bath_View();

    void Start_Vocal() override;
    void Tap_Sound() override { TapSound(); }

private:
    void Create_PlayArea() override;
    void addTheBaby();
    void addTools();
    void onGrown() override;

    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    void touchHolders();
    /// Takes soap, shower or towel, unless the one before it is not done, she sleeps, or it is done itself.
    bool tryToTake(CareTool& tool, const CareTool* before);
    void take(CareTool& tool);
    /// Shows the way to the baby, the first time ever that the key is asked for.
    void hintOnce(keys::Key key, Vec2 from);
    void finishJob(CareTool& tool);
    void putToolAway();

    void putIn(const DecorationCategory& category, int item) override;
    void takeOut(const DecorationCategory& category) override;
    void rejoice();

    Lather lather_;
    std::optional<Soap> soap_;
    std::optional<Shower> shower_;
    std::optional<Towel> towel_;
    std::optional<ToothBrush> brush_;
    Ptr<Sprite> Towel_Rod;
    CareTool* Tool_In_Hand = nullptr;
};

}  // namespace dandrelle
