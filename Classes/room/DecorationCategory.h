#pragma once

#include <optional>
#include <vector>

#include "core/Common.h"
#include "core/Keys.h"

namespace dandrelle {

/// One kind of thing that the player can choose in a room. Items count from 1; 0 is the default look.
struct DecorationCategory {
    keys::Key key;
    int items;
    std::string_view icon;
    /// A pattern that takes the item.
    std::string_view thumbnail;
    /// Spoken when the category is first chosen in a visit.
    std::string_view prompt;
    /// Where a choice sparkles; without it, on the piece itself.
    std::optional<Vec2> burstAt{};
    float burstDelay = 0;
    int perPage = 5;
    /// The thumbnails' places, where the panel's own do not serve. Items beyond the list repeat the first page.
    std::vector<Vec2> slots{};
};

using DecorationCategories = std::vector<DecorationCategory>;

/// Places in one row.
inline std::vector<Vec2> slotRow(float y, std::initializer_list<float> xs) {
    std::vector<Vec2> slots;
    for (const float x : xs) {
        slots.emplace_back(x, y);
    }
    return slots;
}

}  // namespace dandrelle
