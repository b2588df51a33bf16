/*
 * Delays a burst by storing its place and letting a one-shot timer read that place when it fires,
 * not when it is requested.
 */
#include "core/ParticleSetup.h"

#include "core/Drawing.h"
#include "core/Sounds.h"

namespace dandrelle {

void ParticleSetup::ResetParticle(bool /*phaseComplete*/, Vec2 position, float delay) {
    position_ = position;
    scheduleOnce(&ParticleSetup::burst, delay);
}

void ParticleSetup::burst() {
    constexpr int kBurstZ = 10000;
    playSound("PARTICLE 1.mp3");
    AddParticle(*this, kBurstParticles, position_, kBurstZ)->setScale(POSX(), POSY());
}

}  // namespace dandrelle
