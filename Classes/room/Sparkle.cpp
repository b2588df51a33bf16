/*
 * A particle burst that is created idle and, on request, moves to a place, waits, and goes off
 * with one of the numbered sparkle sounds.
 */
#include "room/Sparkle.h"

#include "core/Format.h"
#include "core/ParticleSetup.h"
#include "core/Random.h"
#include "core/Sounds.h"

namespace dandrelle {

Sparkle::Sparkle() : ParticleSystem(kBurstParticles) {
    setPosition(kParked);
    stopEmitting();
}

Ptr<Sparkle> Sparkle::addTo(Node& room) {
    return room.addChild(make<Sparkle>(), 5);
}

void Sparkle::playAt(Vec2 position, float wait) {
    setPosition(position);
    scheduleOnce(&Sparkle::Particle_generate, wait);
}

void Sparkle::Particle_generate() {
    // The constructor stopped the emission, so each burst has to start it again.
    restart();
    playSound(getFormatedString("Sparkle %d.mp3", randomBetween(1, 4)));
}

}  // namespace dandrelle
