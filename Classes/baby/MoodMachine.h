#pragma once

#include "baby/MoodTable.h"

namespace dandrelle {

/// Keeps the baby showing how she feels: queues moods that fit her wish, and gives each new animation its voice.
class MoodMachine : public Node {
public:
    /// The table must outlive the machine.
    explicit MoodMachine(const MoodTable& table) : table_(table) {}

    /// The baby to animate from now on.
    void follow(Ptr<Baby> baby) { baby_ = std::move(baby); }

    /// Rebuilds the mood list for her wish and, unless she sleeps, starts the machine.
    void Start_Animation();
    /// The same, after a wait.
    void startSoon(float seconds = 1);
    /// Starts the machine on the list as it is.
    void run();
    /// Replaces the mood list until it is next rebuilt. An empty list pauses the machine and its voice.
    void setMoods(AnimationNames moods) { Mood_List = std::move(moods); }

    /// Her voice, for whoever wants to cut it short or speak in it.
    Voice& voice() { return voice_; }

private:
    void randomAnimation();
    void queueMoods();
    void queueSleep();

    const MoodTable& table_;
    Ptr<Baby> baby_;
    AnimationNames Mood_List;
    AnimationVoice voice_;
};

}  // namespace dandrelle
