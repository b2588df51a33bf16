#pragma once

#include "core/Common.h"

namespace dandrelle {

/// The sparkle with which the living room and the bedroom greet a new decoration.
class Sparkle : public ParticleSystem {
public:
    Sparkle();
    static Ptr<Sparkle> addTo(Node& room);

    void playAt(Vec2 position, float wait);

private:
    void Particle_generate();
};

}  // namespace dandrelle
