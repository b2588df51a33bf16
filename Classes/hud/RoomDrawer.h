#pragma once

#include <array>

#include "core/Common.h"

namespace dandrelle {

/// The rooms that have a drawer button and a need bar.
inline constexpr std::array kNeedRooms{RoomNumber::LivingRoom, RoomNumber::FeedingRoom, RoomNumber::Bathroom,
                                       RoomNumber::Bedroom};

/// The round picture that stands for a room.
std::string roomThumbnail(RoomNumber room);
/// A round button that shows a thumbnail.
Ptr<Sprite> addRoundButton(Node& parent, std::string_view thumbnail, Vec2 position, int zOrder);

/// The row of buttons at the bottom of a room: decorate, and one for each room with a need. It starts slid out.
class RoomDrawer : public Layer {
public:
    bool init() override;

    void slideIn();
    void slideOut();

    Sprite& decorateButton() { return *buttons_.front().sprite; }
    Sprite& button(RoomNumber room) { return *buttonOf(room).sprite; }
    /// The gauge that fills the room's button.
    Gauge& ring(RoomNumber room) { return *buttonOf(room).ring; }
    /// Makes this room's button the only one that glows.
    void highlight(RoomNumber room);

private:
    struct Button {
        Ptr<Sprite> sprite;
        Ptr<Sprite> glow;
        Ptr<Gauge> ring;
        Vec2 home;
    };

    /// A room's number is also that of its button, counted from 1.
    Button& buttonOf(RoomNumber room) { return buttons_.at(number(room) - 1); }
    void Hide_glow();
    void slide(float wait, Vec2 offset);

    std::array<Button, 5> buttons_;
};

}  // namespace dandrelle
