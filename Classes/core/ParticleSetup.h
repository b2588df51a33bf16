#pragma once

#include "core/Creatable.h"

namespace dandrelle {

inline constexpr const char* kBurstParticles = "ToolCompleteParticle.plist";

/// The layer that celebrates a finished job with a burst of sparkles and its sound.
class ParticleSetup : public Layer, public Creatable<ParticleSetup> {
public:
    /// Asks for one burst. A request made while another is pending only moves that one.
    /// There is one kind of burst, so `phaseComplete` changes nothing.
    void ResetParticle(bool phaseComplete, Vec2 position, float delay);

private:
    void burst();

    Vec2 position_{};
};

}  // namespace dandrelle
