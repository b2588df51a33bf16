#pragma once

#include <chrono>
#include <cstdint>

/// Chance and time come from the engine, so that a seed and a list of inputs repeat a run exactly.
namespace engine {

/// Uniform over all 32 bits.
std::uint32_t randomNumber();
std::chrono::system_clock::time_point now();

}  // namespace engine
