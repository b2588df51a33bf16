#pragma once

#include <memory>
#include <optional>

#include "core/ParticleSetup.h"
#include "hud/HudHost.h"
#include "room/BabyScreen.h"
#include "room/DecorationPanel.h"
#include "room/ThoughtBubble.h"

namespace dandrelle {

/// Where she stands once she has grown in a room, and how soon that is celebrated.
struct GrowthPlan {
    struct Step {
        BabyPlace place;
        float burstDelay = 0;
    };

    Step toddler;
    Step girl;
};

/// What makes a room that room, as far as a table can say it.
struct RoomPlan {
    std::string_view className;
    /// For the analytics, where it is not the usual name.
    std::string_view reportedAs{};
    ScreenNumber number;
    /// Spoken a second after entering.
    std::string_view greeting{};
    int burstZ = 100;
    ThoughtBubble::Plan bubble;
    MoodTable moods{};
    /// Without it she does not grow here.
    std::optional<GrowthPlan> growth{};
};

/// What a room gives for care that she needed.
struct HeartReward {
    RoomNumber need;
    float gain;
    float y;
    int z;
    HeartPulse pulse = HeartPulse::Endless;
};

/// The base of the five rooms: the HUD, her wish and its bubble, her growth, and the room's side of its decoration
/// panel. A room builds itself in `Create_PlayArea` and routes its own touches.
class Room : public HudHost, public Decorator, protected BabyScreen {
public:
    bool init() override;
    void update(float seconds) override;
    void DecorationPanel_open() override;
    void Start_Vocal() override;

    /// Whether care would earn a heart now.
    bool needsCare(RoomNumber need);
    /// While she needs that care: drops a heart, and raises and stores the bar.
    void reward(const HeartReward& reward);

protected:
    /// The plan must outlive the room.
    explicit Room(const RoomPlan& plan);

    /// Adds the HUD with its drawer, and settles her growth stage.
    virtual void openHud();
    /// Adds the scenery, the baby, the thought bubble and the decoration panel.
    virtual void Create_PlayArea() = 0;
    /// It opens after a while, or when her wish changes.
    void addThoughtBubble();
    /// She has grown: `Baby_Skeleton` is a new one, and what was attached to the old one has gone with it.
    virtual void onGrown() {}
    /// The grown baby's first pose: idling, or unseen while she sleeps.
    virtual void layGrownBaby();

    // Steps for the room's touch routing. Each says whether it took the touch.
    /// A touch above the open panel closes it; one on the panel goes to it.
    bool touchPanel(const Touch& touch);
    bool touchBubble();
    /// Covers the room, and goes to the one she wishes for a second later.
    virtual void leaveForWish();

    // By default a category is a key of the scenery.
    int itemInUse(const DecorationCategory& category) const override;
    void takeOut(const DecorationCategory& category) override;
    Voice& narrator() override { return narrator_; }
    /// Saves a choice at once.
    static void keepChoice(keys::Key key, int item);
    /// Where the category's choice sparkles.
    Vec2 burstPlace(const DecorationCategory& category) const;
    /// Asks the particle layer for the category's burst.
    void burst(const DecorationCategory& category);
    /// A copy of the item flies from the finger to its piece, which changes as the copy arrives.
    Ptr<Sprite> flyIn(keys::Key key, int item, float startScale);

    Ptr<ParticleSetup> Particle_Layer;
    Ptr<ThoughtBubble> Think_Popup;
    std::unique_ptr<DecorationPanel> decorationPanel;

private:
    void growIfDue();
    void followWish();
    void Navigation();

    const RoomPlan& plan_;
    Voice narrator_;
};

}  // namespace dandrelle
