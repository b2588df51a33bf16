#pragma once

#include <array>

#include "baby/Baby.h"

namespace dandrelle {

/// The places on the baby that soap and shower have to reach, in the screen's space.
inline constexpr std::array<Vec2, 18> Rub_Points{{
    {418, 430},
    {370, 366},
    {429, 372},
    {354, 423},
    {346, 524},
    {287, 416},
    {522, 379},
    {491, 441},
    {416, 477},
    {399, 585},
    {466, 531},
    {337, 445},
    {285, 380},
    {462, 665},
    {349, 685},
    {452, 628},
    {305, 611},
    {349, 648},
}};

/// The soap bubbles on her: one for each rub point on the newborn, and for the first seven later on.
class Lather {
public:
    /// Makes a point's bubble more solid, or fainter, within 0 and 1.
    void change(Baby& baby, std::size_t point, float change);
    void changeAll(Baby& baby, float change);
    /// Puts the bubbles as they are on a new skeleton.
    void showOn(Baby& baby) { changeAll(baby, 0); }

private:
    std::array<float, Rub_Points.size()> alphas_{};
};

}  // namespace dandrelle
