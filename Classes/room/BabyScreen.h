#pragma once

#include "baby/MoodMachine.h"
#include "room/Scenery.h"

namespace dandrelle {

/// What rooms and their tutorials have in common: the scenery, and the baby in it with her moods.
class BabyScreen {
protected:
    /// The table must outlive the screen.
    BabyScreen(Node& screen, const MoodTable& moods);

    /// Adds her, in place of the one before.
    void addBaby(Stage stage, const BabyPlace& place);
    /// Awake, she idles and her moods start in a second. Asleep, she is in bed: unseen here, with sleep letters rising.
    void wakeOrHideBaby();

    Scenery scenery;
    Ptr<Baby> Baby_Skeleton;
    Ptr<MoodMachine> moodMachine;

private:
    Node& screen_;
};

/// The letters that drift from a sleeper.
Ptr<ParticleSystem> addSleepLetters(Node& screen, Vec2 position = {745, 536});

}  // namespace dandrelle
