#pragma once

#include "core/ModalFlag.h"

namespace dandrelle {

/// The hub's board of records: a row for each game with its highest level, the day and the player's name.
/// It waits to the right of the window, and keeps `Is_boardpopup`.
class ScoreBoard : public Layer {
public:
    bool init() override;

    /// Each changes the flag at once, and slides half a second later.
    void open();
    void close();
    /// Closes the board if the touch is on its close button and it stands still.
    void touch(const Touch& touch);

private:
    void slideSoon(ActionPtr slide);

    Ptr<ModalFlag> openFlag_;
    Ptr<Sprite> closeButton_;
};

}  // namespace dandrelle
