#pragma once

#include "core/Creatable.h"

namespace dandrelle {

/// The saved list of foods that wait on the dish. Slots count from 1, and the foods fill the first ones.
class Database : public Layer, public Creatable<Database> {
public:
    /// Seeds the store on the first run, mends numbers out of range, and drops foods whose name no picture has.
    static void initialize();

    /// Appends a food's picture name. False when the dish is full.
    static bool AddFruit(const std::string& name);
    /// Empty for a free slot.
    static std::string GetFruit(int index);
    static int getNumberOfFruit();
    /// Closes the gap. False when the slot holds no food.
    static bool removeFruitAtIndex(int index);

    /// Positions belong to the slots, not to the foods.
    static Vec2 getFruitPosition(int index);
    static void setFruitPosition(int index, Vec2 position);
    /// Where a slot lies on a new dish.
    static Vec2 defaultPosition(int index);

    static constexpr float kSlotSpacing = 253;

    // Not used by any screen.
    static void PrintAllDishPosition();
    /// Changes nothing, as positions stay with their slots.
    static void RearrangeDish(int /*first*/, int /*second*/) {}
};

}  // namespace dandrelle
