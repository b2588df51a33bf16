#pragma once

#include <span>

#include "core/Common.h"

namespace dandrelle {

/// Ready-made squashes, bounces and pulses. `step` is the length of each move and `lead` that of the pause or the move
/// before them. "Square" effects end at the two design factors, "Circle" effects at their mean.
/// None stops what the node already runs.
class FxEffects {
public:
    /// A jelly shake of five steps. `lead` has no effect.
    static void ShakingJelly_Square(Node& node, float step, float lead);
    static void ShakingJelly_Circle(Node& node, float step, float lead);

    // Not used by any screen.
    static void BouncingJelly(Node& node, float step, float lead);
    static void BouncingJelly_Inner(Node& node, float step, float lead);
    static void BouncingJelly_Inner1(Node& node, float step, float lead);
    static void BouncingJelly_Repeat(Node& node, float step, float lead);
    static void BouncingJelly_Square(Node& node, float step, float lead);
    static void BouncingJelly_Circle(Node& node, float step, float lead);
    static void SmartJelly(Node& node, float step, float lead);
    static void SmartJelly_Square(Node& node, float step, float lead) { SmartJelly(node, step, lead); }
    static void SmartJelly_Circle(Node& node, float step, float lead);
    static void SimpleJelly(Node& node, float step, float lead);
    static void ShakingJelly(Node& node, float step, float lead);
    static void ShakingJelly_Square_m(Node& item, float step, float lead) { ShakingJelly_Square(item, step, lead); }
    static void ShakingJelly_Circle_Inner(Node& item, float step, float lead) { ShakingJelly_Circle(item, step, lead); }
    static void ShakingJelly_Square_inner(Node& item, float step, float lead);
    static void ShakingJelly_Square_menu(Node& item, float step, float lead);
    static void Jumping_Circle(Node& node, float step, float lead);
    static void Indication_Square(Node& node, float step, float lead);
    static void Indication_Circle(Node& node, float step, float lead) { Indication_Square(node, step, lead); }
    static void Indication_Square1(Node& node, float step, float lead);
    static void Indication_Circle_Large(Node& node, float step, float lead);
    static void Visible_Effect(Node& node, float step, float lead);
    static void Shaky(Sprite& sprite, float step, float lead);
    /// Fills the list with the numbers from 1 to its length, in random order.
    static void GenerateRandomUniqueNSValue(std::span<int> values);
};

}  // namespace dandrelle
