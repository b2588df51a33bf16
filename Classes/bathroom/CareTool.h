#pragma once

#include "baby/MoodMachine.h"
#include "bathroom/RubBar.h"
#include "core/ParticleSetup.h"
#include "room/Scenery.h"

namespace dandrelle {

/// What the tools need of the screen that they are used on.
struct Bath {
    Node& screen;
    Scenery& scenery;
    /// The screen's own pointer, since she may grow in the middle of a bath.
    const Ptr<Baby>& baby;
    MoodMachine& moods;
    RubBar& bar;
    ParticleSetup& bursts;
    Voice& narrator;
};

/// Something that the player takes from its holder and rubs over the baby until its job is done, once a visit.
/// Points are in the screen's space.
class CareTool {
public:
    struct Plan {
        /// Its holder in the scenery.
        keys::Key holder;
        /// In the hand; a pattern that takes the holder's item.
        std::string_view picture;
        /// Spoken when it is first picked up in a visit.
        std::string_view instruction;
        std::string_view rubSound;
        float rubSeconds;
    };

    virtual ~CareTool() = default;

    Sprite& holder() const { return bath_.scenery[plan_.holder]; }
    virtual bool isAt(Vec2 point) const { return holder().boundingBox().contains(point); }
    bool isDone() const { return Tool_Done; }

    void pickUp(Vec2 finger);
    /// Returns true with the move that finishes the job. The tool is on its way back then.
    bool drag(Vec2 finger);
    /// Sends it back unfinished.
    void release();

protected:
    CareTool(const Bath& bath, const Plan& plan) : bath_(bath), plan_(plan) {}

    /// The item whose picture the hand holds.
    virtual int item() const { return bath_.scenery.item(plan_.holder); }
    virtual void onPickedUp(Vec2 /*finger*/) {}
    /// Follows the finger and rubs. Returns whether that has finished the job.
    virtual bool work(Vec2 finger) = 0;
    virtual void onDone() = 0;
    virtual void onReleased() {}

    /// Unless the room's busy time runs.
    void soundRub();
    /// Shows the rub bar at this tool's first rub, and says whether that was now.
    bool startRubbing();
    /// Lets her idle and smile until her wish changes.
    void leaveHerContent() const;

    const Bath& bath() const { return bath_; }
    Baby& baby() const { return *bath_.baby; }

    static constexpr int kInHandZ = 20;
    /// The copy that follows the finger; null while the tool is in its holder.
    Ptr<Sprite> Tool_Sprite;

private:
    void flyBack();

    Bath bath_;
    Plan plan_;
    SoundId Rub_Sound_Id = 0;
    bool Tool_Voice_Played = false;
    bool Rub_Started = false;
    bool Tool_Done = false;
};

}  // namespace dandrelle
