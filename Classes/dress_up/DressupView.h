#pragma once

#include "dress_up/PhotoPopup.h"
#include "room/Room.h"

namespace dandrelle {

/// The dress-up room: her outfit, four pictures of the room, and a camera. Its panel is always open, in the drawer's
/// place, and she does not grow here.
class DressupView : public Room, public Creatable<DressupView> {
public:
    DressupView();

    void update(float seconds) override;
    void Tap_Sound() override { TapSound(); }

private:
    void openHud() override;
    void Create_PlayArea() override;
    void addScenery();
    void addTheBaby();
    void addPanel();

    bool onTouchesBegan(const Touch& touch) override;
    bool closeOwnPopup() override;
    void playWithToy();
    void takePhoto();

    void categoryChosen(const DecorationCategory& category) override;
    int itemInUse(const DecorationCategory& category) const override;
    void putIn(const DecorationCategory& category, int item) override;
    void takeOut(const DecorationCategory& category) override;
    void wear(keys::Key key, int item);
    void redecorate(keys::Key key, int item);
    void rejoice();
    void HideSnother();
    /// While it is busy she is still showing off the last choice.
    Node& reactionTimer() { return scenery[keys::kDressUpWall]; }

    Ptr<Sprite> CameraButton;
    Ptr<Sprite> Shelf;
    /// Shown only in the photo.
    Ptr<Sprite> RoomTitle;
    Ptr<Node> CategoryPanel;
    /// On the decoration panel, which lives as long as the room.
    Pager* itemPager_ = nullptr;
    Ptr<PhotoPopup> photoPopup_;
};

}  // namespace dandrelle
