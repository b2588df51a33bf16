#pragma once

#include <vector>

#include "core/Common.h"
#include "core/Keys.h"

namespace dandrelle {

/// One picture of a room.
struct Piece {
    /// With a key, a pattern that takes the item stored under it.
    std::string_view picture;
    keys::Key key{};
    Vec2 at = kScreenCentre;
    int z = 1;
    Vec2 scale{1, 1};
    Vec2 anchor{0.5F, 0.5F};
};

/// The pictures that make up a room, for the room and for its tutorial. Those with a key follow the player's choice.
class Scenery {
public:
    explicit Scenery(Node& screen) : screen_(screen) {}

    /// A stored item that has no picture shows the default look.
    Ptr<Sprite> add(const Piece& piece);

    /// The first piece of a key.
    Sprite& operator[](keys::Key key) const;
    /// The file that the key's first piece has for an item.
    std::string pictureOf(keys::Key key, int item) const;
    /// The item that the key's pieces show, or are about to show.
    int item(keys::Key key) const;

    /// Changes every piece of the key, at once or after a wait. The latest call wins.
    void show(keys::Key key, int item);
    void showAfter(float wait, keys::Key key, int item);

private:
    struct Choice {
        keys::Key key;
        std::string_view pattern;
        Ptr<Sprite> sprite;
        int item;
    };

    const Choice& first(keys::Key key) const;

    Node& screen_;
    std::vector<Choice> choices_;
};

}  // namespace dandrelle
