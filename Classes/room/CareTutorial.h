#pragma once

#include <optional>

#include "core/ParticleSetup.h"
#include "core/Screens.h"
#include "room/Tutorial.h"

namespace dandrelle {

/// The way of the sliding hand: out to `to`, and back to `from`.
struct HandPath {
    Vec2 from;
    Vec2 to;
};

/// What makes a care tutorial that one, as far as a table can say it.
struct CareLesson {
    /// The round button that ends the lesson.
    struct Exit {
        RoomNumber shows;
        ScreenId leadsTo;
        Vec2 at;
        /// Where the blinking hand points at it from.
        Vec2 handAt;
    };

    std::string_view className;
    ScreenNumber number;
    MoodTable moods{};
    /// The first instruction: a sentence of the dictionary, and its voice.
    std::string_view sentence;
    std::string_view voice;
    int panelZ;
    /// Shown once, two seconds after the start.
    HandPath firstHint;
    /// Where the hand waits until then, if not at the start of its way.
    std::optional<Vec2> handWaitsAt{};
    /// Where the blinking hand points at a dropped heart from.
    Vec2 heartHandAt;
    Exit exit;
};

/// The base of the feeding and the bath tutorial. In both the player cares for her, collects a heart for it, and is
/// led on by a round button. A tutorial builds its room in `Create_PlayArea` and routes its own touches.
class CareTutorial : public Tutorial {
public:
    bool init() override;

protected:
    /// The lesson must outlive the tutorial.
    explicit CareTutorial(const CareLesson& lesson);

    /// Adds the scenery, the baby and the things to care with. The panel, the hands and the button come after it.
    virtual void Create_PlayArea() = 0;
    /// The crowned newborn, awake or asleep.
    void addNewborn(const BabyPlace& place);
    void addHeartBar(float percent);

    /// Shows a sentence of the dictionary on the panel, and says it.
    void instruct(std::string_view sentence, std::string_view voice);
    /// The same for a sentence with a "%s" for her name, which is English in every language.
    void instructByName(std::string_view pattern, std::string_view voice);
    /// Says the current instruction again, unless the gate is busy.
    void repeatInstruction();
    /// The node whose busy time keeps repeated instructions apart.
    virtual Node& voiceGate() = 0;

    void slideHand(const HandPath& path);
    /// Beside the heart, or beside the round button once that shows.
    void blinkHand();
    /// Drops a heart, points at it and asks for it to be collected.
    void offerHeart();
    /// Shows the round button, and points at it.
    void offerExit();

    // Steps for the tutorial's touch routing.
    bool isOnNext(const Touch& touch) { return Tutorial_Panel->nextButton().isHit(touch.location); }
    /// The Next button's answer at the first step: the instruction, a click and the sliding hand.
    void repeatFirstStep();
    /// Sends the offered heart on its flight if it has landed and is touched. Says whether it was.
    bool touchHeart();
    void touchExit();

    Ptr<ParticleSetup> Particle_Layer;

private:
    void addGuide();
    void NavigatePhase();

    const CareLesson& lesson_;
    std::string_view instructionVoice_;
    Ptr<Sprite> Slide_Hand;
    Ptr<Sprite> Blink_Hand;
    /// Null while none waits to be collected.
    Ptr<Sprite> Step_Heart;
    Ptr<Sprite> exitButton_;
};

}  // namespace dandrelle
