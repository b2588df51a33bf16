#pragma once

// What the food shop sells, and where it stands. Categories and items count from 1.
#include <optional>
#include <vector>

#include "core/Common.h"

namespace dandrelle {

inline constexpr int kFoodCategories = 4;
inline constexpr int kFoodsPerCategory = 6;

/// One food on its shelf. All places but the first count from the bottom left of its picture.
struct ShelfPlace {
    /// Before the shelves are spread over a tall screen.
    Vec2 at;
    Vec2 barAt{55, -20};
    /// Without it, the shadow lies under the picture's middle, `shadowY` high.
    std::optional<float> shadowX{};
    float shadowY = 0;
    /// A dessert is sold as a plate with these pieces on it.
    std::vector<Vec2> pieces{};
};

struct FoodCategory {
    /// Spoken when the category is first chosen in a visit.
    std::string_view prompt;
    /// The upper shelf from the left, then the lower one.
    std::vector<ShelfPlace> foods;
};

const FoodCategory& foodCategory(int category);

/// Where a food stands in the shop.
Vec2 shelfPosition(int category, int item);
/// A food as the shop shows it.
std::string shopPicture(int category, int item);
/// A food as it lies on a plate of the room, and as the dish store names it.
std::string dishPicture(int category, int item);
/// A food's soft shadow, at a place on its picture.
Ptr<Sprite> addFoodShadow(Sprite& food, Vec2 position);

}  // namespace dandrelle
