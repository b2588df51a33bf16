#pragma once

#include <optional>

#include "core/Creatable.h"
#include "core/ScreenLayer.h"
#include "hud/CharacterLayer.h"
#include "hud/HeartBar.h"
#include "hud/Hearts.h"
#include "hud/RoomBookmark.h"
#include "hud/RoomDrawer.h"

namespace dandrelle {

/// The HUD over every room and the mini-game hub: the room drawer with the need bars, the hearts and the heart bar, the
/// baby's card and the home button. It sees each touch before the screen beneath it does.
class MainPanel_Layer : public ScreenLayer, public Creatable<MainPanel_Layer> {
public:
    MainPanel_Layer() : ScreenLayer("MainPanel_Layer") {}
    bool init() override;

    /// Slides the room drawer in, or out.
    void Layer_open();
    void Layer_Close();
    /// Hidden, the button still works.
    void SetHomebtnVisible(bool visible);

    /// Whoever changes a bar also stores it.
    Gauge& Need_Bar(RoomNumber room);
    /// Drops a heart from the given height.
    void Add_Heart(float y, int zOrder, HeartPulse pulse = HeartPulse::Endless);
    void HeartBar_reset();
    void RemoveLvlUpdate();

    void CharLayer_Close();
    /// Reveals a growth stage on her card.
    void Show_StagePicture(Stage stage);
    /// Whether the touch that is down has collected a heart. The screen beneath gets that touch as well.
    bool tookHeart() const { return tookHeart_; }

    /// Drains the needs and sets the wish. It runs before the update of the screen beneath.
    void update(float seconds) override;
    void onEnter() override;

private:
    void Create_PlayArea();
    bool onTouchesBegan(const Touch& touch) override;
    bool ignoresTouches() const;
    void touchCard();
    void touchControls();
    void openCard();
    void goHome();
    void chooseRoom(RoomNumber room);
    void decorate();

    /// The level check, a while after a heart has been collected.
    void next_lvl();
    void startOver();

    void Navigation();
    void navigation_inner();
    void Tutorail_navigate();

    Ptr<RoomDrawer> drawer_;
    Ptr<HeartBar> heartBar_;
    Ptr<Sprite> homeButton_;
    Ptr<CharacterLayer> card_;
    /// Kept while the tutorials are replayed over this HUD's room.
    std::optional<RoomBookmark> bookmark_;
    bool tookHeart_ = false;
};

}  // namespace dandrelle
