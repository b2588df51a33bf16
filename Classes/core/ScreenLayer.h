#pragma once

#include "core/Common.h"

namespace dandrelle {

/// The base of every screen and popup: touches, the back key, the input lock and the analytics report.
class ScreenLayer : public Layer {
public:
    explicit ScreenLayer(std::string_view className) : className_(className) {}

    std::string_view className() const { return className_; }

    /// The input lock: switches all touch and key input of the game off or on.
    virtual void Touch_Disable();
    virtual void Touch_Enable();
    /// Locks input now and unlocks it after the given time, in place of any pending unlock. A screen that goes before
    /// then lifts the lock as it goes, unless another has locked input since.
    void Touch_Method(float seconds);
    /// The same, except that a pending unlock keeps its time.
    void SetTouchWithDuration(float seconds);
    /// Sends a released sprite back to its place, with input locked meanwhile.
    void Touch_End_MovingSprite(Node& sprite, Vec2 home);

    /// The click of the screen's buttons.
    virtual void Tap_Sound();
    /// What the screen says a second after it starts. Most say nothing.
    virtual void Start_Vocal();
    /// No screen has a sound of its own for entering.
    void Entry_Sound();

protected:
    /// Reports the screen under its class name and hides the host's promotion.
    void announce();
    /// The same under another name.
    static void announceAs(const std::string& reportedName);
    /// Listens to touches from now on and to the back key after a second, when `Start_Vocal` speaks too.
    void startListening();
    /// Listens to touches only.
    void listenToTouches();
    /// Listens to the back key.
    void EnabledKeyBack();
    TouchListener& touchListener() { return *touchListener_; }

    /// `Touch_Point` is up to date when these run. Returning false lets go of the touch.
    virtual bool onTouchesBegan(const Touch& /*touch*/) { return true; }
    virtual void onTouchesMoved(const Touch& /*touch*/) {}
    virtual void onTouchesEnded(const Touch& /*touch*/) {}
    virtual void onBackKey() {}
    /// Logs where a touch ended, which helps in laying out a screen.
    virtual void logTouchEnd(const Touch& touch) const;
    static void logPoint(Vec2 point);

    void onDiscard() override;

    /// The latest touch, in this layer's space.
    Vec2 Touch_Point{};

private:
    void onKeyReleased(KeyCode key);
    void liftTimedLock();

    std::string_view className_;
    Ptr<TouchListener> touchListener_;
    bool unlockIsPending_ = false;
};

}  // namespace dandrelle
