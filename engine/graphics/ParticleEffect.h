#pragma once

#include <string>
#include <vector>

#include "engine/graphics/Scatter.h"
#include "engine/scene/Geometry.h"

namespace engine {

/// What a particle file describes. Its keys are the names below; a range is an array of two numbers.
struct ParticleEffect {
    /// One is picked for each particle. Empty when the file cannot be used.
    std::vector<std::string> textures;
    /// "#rrggbb" in the file; one is picked for each particle.
    std::vector<Color> colors;
    /// Seconds of emission; negative for no end.
    float duration = 0;
    /// Particles a second.
    float rate = 0;
    /// Particles emitted at once at the start.
    float burst = 0;
    /// Seconds that are simulated before the first frame.
    float warmUp = 0;
    Range life;
    /// Half the width and height of the box that particles are born in.
    Vec2 area{};
    /// Degrees counter-clockwise from +x.
    Range angle;
    Range speed;
    Vec2 gravity{};
    /// The fraction of speed that is lost a second.
    float drag = 0;
    /// Widths; the height keeps the picture's shape.
    Range startSize;
    Range endSize;
    /// Where the file gives none, a particle starts at its picture's width and ends as it started.
    bool hasStartSize = false;
    bool hasEndSize = false;
    /// Degrees clockwise, and degrees a second.
    Range rotation;
    Range spin;
    /// Fractions of a particle's life.
    float fadeIn = 0;
    float fadeOut = 0;
    bool additive = false;
    /// Whether particles move with the emitter, rather than stay where they were born.
    bool follow = false;

    /// A missing or damaged file gives a warning and an effect that emits nothing.
    static ParticleEffect load(const std::string& file);
};

}  // namespace engine
