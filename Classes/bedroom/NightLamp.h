#pragma once

#include "baby/MoodMachine.h"
#include "room/Scenery.h"

namespace dandrelle {

/// The wall lamp that puts the baby to sleep and wakes her, with its glow, the dark and the lullaby.
/// It changes `Is_Sleep`; saving that is up to the room.
class NightLamp {
public:
    /// Adds the lamp, switched on. `darkScale` is how far the dark is spread to cover the screen.
    NightLamp(Scenery& scenery, int z, float darkScale);

    Sprite& sprite() { return *lamp_; }

    void putToSleep(Baby& baby, MoodMachine& moods);
    void wake(Baby& baby, MoodMachine& moods);

    /// Only the light and the music.
    void darken();
    void brighten();

private:
    Ptr<Sprite> darkness_;
    Ptr<Sprite> glow_;
    Ptr<Sprite> lamp_;
    float darkScale_;
    Voice lullaby_;
};

}  // namespace dandrelle
