#pragma once

#include "core/ScreenLayer.h"
#include "room/BabyScreen.h"
#include "room/TutorialPanel.h"

namespace dandrelle {

/// The base of the four tutorials. Each shows its room without the HUD, always with the newborn, and changes nothing of
/// the player's progress. They run as a chain: on the first play, or over a room that waits beneath for a replay.
class Tutorial : public ScreenLayer, protected BabyScreen {
protected:
    /// The table must outlive the tutorial.
    Tutorial(std::string_view className, const MoodTable& moods) : ScreenLayer(className), BabyScreen(*this, moods) {}

    /// Loads the outfit of her real stage, less the pieces that no newborn could wear.
    static void loadTutorialOutfit();
    /// A heart bar that is only for show.
    void addHeartBarCopy(Vec2 position, int zOrder, float percent = 0);

    /// Skips the chain if the touch is on the Skip button. Says whether it was.
    bool touchSkip(const Touch& touch);
    void onBackKey() override;
    /// Leaves the chain before its end.
    virtual void leaveChain();
    /// The end of the chain.
    static void finishChain();

    Ptr<TutorialPanel> Tutorial_Panel;
};

}  // namespace dandrelle
