#pragma once

#include "core/Skeletons.h"

namespace dandrelle {

/// The baby who greets the player on the title screen and on the map. She changes moods by herself, with a voice.
class StandingBaby : public Skeleton {
public:
    StandingBaby() : Skeleton("stand_girl.json", "stand_girl.atlas") {}
    static Ptr<StandingBaby> addTo(Node& parent, Vec2 position, int zOrder, float shadowScale);

    /// Whether the touch is on her while she is not answering an earlier one.
    bool takes(const Touch& touch) const;
    /// Starts or laughs, as chance has it.
    void answerTap();

private:
    void randomAnimation();

    AnimationVoice voice_;
};

}  // namespace dandrelle
