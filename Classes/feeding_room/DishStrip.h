#pragma once

#include <optional>
#include <vector>

#include "core/Common.h"

namespace dandrelle {

inline constexpr const char* kPlatePicture = "Eating_view_BluePlate.png";
inline constexpr int kDishZ = 10;

/// The row of plates on the table, three of them in view between two arrows. It shows the dish store: each plate
/// carries the food of its slot, or a cart that leads to the shop. Slots count from 1.
class DishStrip {
public:
    /// Lays the table of the room.
    explicit DishStrip(Node& room);

    /// Moves on by one plate if the touch is on an arrow that leads somewhere. Says whether it was.
    bool touchArrows(const Touch& touch);
    /// The slot of the touched plate, if it carries food.
    std::optional<int> foodAt(const Touch& touch) const;
    bool hasCartAt(const Touch& touch) const;

    /// Takes a food off its plate while the player holds it, and returns its picture.
    std::string lift(int slot);
    void putBack(int slot);
    /// Shows a food that the dish store has just gained. The store's last slot has no plate, so that food waits unseen.
    void add(const std::string& food, int slot);
    /// Takes an eaten food out of the dish store; the later ones move up.
    void remove(int slot);

private:
    struct Place {
        Ptr<Sprite> plate;
        /// The food, or the cart.
        Ptr<Sprite> item{};
        bool hasFood = false;
    };

    Place& placeOf(int slot) { return Plates.at(slot - 1); }
    std::optional<int> slotAt(const Touch& touch) const;
    /// Puts the slot's stored food on its plate, so much above its middle, or else a cart.
    void serve(int slot, float raise);
    void showFood(int slot, const std::string& food, Vec2 position, int zOrder);

    void turn(Sprite& arrow, int plates);
    void LayerMove();
    /// Dims the arrows that lead nowhere.
    void showArrows();

    Ptr<Layer> Dish_Layer;
    std::vector<Place> Plates;
    Ptr<Sprite> Dish_Prev_Arrow;
    Ptr<Sprite> Dish_Next_Arrow;
    /// How many plates have been scrolled out to the left.
    int MovementCounter = 0;
};

}  // namespace dandrelle
