/*
 * Simulates and draws the particles of one effect. restart() only resets the state; the burst and
 * the warm-up wait for the next update, and so use the position that the node has by then. Each
 * update moves and ages the living particles, removes the expired ones and emits those that are
 * due, until emission has ended and none are left, when it unschedules itself.
 */
#include "engine/graphics/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/graphics/ParticleEffect.h"
#include "engine/graphics/Renderer.h"
#include "engine/storage/AssetCache.h"

namespace engine {
namespace {

constexpr std::size_t kMostParticles = 2000;
constexpr float kWarmUpStep = 1.f / 20;

// The lower of two ramps, capped at 1. With a fadeIn of 0.2 and a fadeOut of 0.5, alpha is 0.5 at
// a tenth of the life, 1 from 0.2 to 0.5, and 0.4 at 0.8.
float alphaAt(float fractionOfLife, const ParticleEffect& effect) {
    const float rising = effect.fadeIn > 0 ? fractionOfLife / effect.fadeIn : 1;
    const float falling = effect.fadeOut > 0 ? (1 - fractionOfLife) / effect.fadeOut : 1;
    return std::min({rising, falling, 1.f});
}

Color multiplied(Color one, Color other) {
    // Here 255 counts as one, so white leaves the other colour as it is.
    const auto product = [](int a, int b) { return static_cast<std::uint8_t>(a * b / 255); };
    return {product(one.r, other.r), product(one.g, other.g), product(one.b, other.b)};
}

}  // namespace

ParticleSystem::ParticleSystem(const std::string& file)
    : file_(file), effect_(assetCache().get<ParticleEffect>(file, [&] { return ParticleEffect::load(file); })) {
    for (const std::string& picture : effect_->textures) {
        textures_.push_back(textures().load(picture));
    }
}

bool ParticleSystem::init() {
    restart();
    return true;
}

void ParticleSystem::setPicture(const std::string& picture) {
    // The list keeps its length, because living particles hold indices into it.
    std::ranges::fill(textures_, textures().load(picture));
}

void ParticleSystem::restart() {
    particles_.clear();
    // Without textures nothing is emitted, so newParticle() never picks from an empty list.
    emitting_ = !textures_.empty();
    started_ = false;
    elapsed_ = 0;
    scheduleUpdate();
}

void ParticleSystem::setRemovesItself(bool removes) {
    removesItself_ = removes;
    // An emitter that has already finished is no longer scheduled; it needs one more update to
    // remove itself.
    if (removes) scheduleUpdate();
}

void ParticleSystem::update(float seconds) {
    if (emitting_ && !started_) start();
    advance(seconds);
    if (emitting_ || !particles_.empty()) return;
    unscheduleUpdate();
    if (removesItself_) removeFromParent();
}

void ParticleSystem::start() {
    started_ = true;
    owed_ = effect_->burst;
    emitOwed();
    // Short steps spread the births over the warm-up, which counts towards the duration. A warm-up
    // of 2 seconds takes 40 steps.
    for (int step = 0; step < static_cast<int>(effect_->warmUp / kWarmUpStep); ++step) {
        advance(kWarmUpStep);
    }
}

void ParticleSystem::advance(float seconds) {
    // A drag of 0.5 and a step of 0.1 keep 95% of the speed. Without the floor, a long step under
    // strong drag would reverse the motion.
    const float keptSpeed = std::max(1 - effect_->drag * seconds, 0.f);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + effect_->gravity * seconds) * keptSpeed;
        particle.offset += particle.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

    // Births come after the movement, so a new particle has age 0 and its birthplace until the
    // next step.
    if (!emitting_) return;
    const bool endless = effect_->duration < 0;
    // The last step emits only for the time left: with a duration of 1, 0.9 elapsed and a step of
    // 0.25, it adds a tenth of the rate.
    owed_ += effect_->rate * (endless ? seconds : std::min(seconds, effect_->duration - elapsed_));
    emitOwed();
    elapsed_ += seconds;
    emitting_ = endless || elapsed_ < effect_->duration;
}

void ParticleSystem::emitOwed() {
    for (; owed_ >= 1 && particles_.size() < kMostParticles; --owed_) {
        particles_.push_back(newParticle());
    }
    // Whole particles still owed at the limit are dropped, or they would all burst out once there
    // is room. With 3.4 owed and room for one, one is emitted and 0.4 carries over.
    owed_ -= std::floor(owed_);
}

ParticleSystem::Particle ParticleSystem::newParticle() {
    const ParticleEffect& effect = *effect_;
    Particle particle;
    particle.picture = scatter_.below(textures_.size());
    particle.color = effect.colors[scatter_.below(effect.colors.size())];
    // draw() divides by the life, so it must not be zero.
    particle.life = std::max(scatter_.within(effect.life), 0.001f);
    particle.origin = position();
    particle.offset = effect.area * Vec2{scatter_.within({-1, 1}), scatter_.within({-1, 1})};
    const float heading = glm::radians(scatter_.within(effect.angle));
    particle.velocity = scatter_.within(effect.speed) * Vec2{std::cos(heading), std::sin(heading)};
    particle.startSize =
        effect.hasStartSize ? scatter_.within(effect.startSize) : textures_[particle.picture]->size().width;
    particle.endSize = effect.hasEndSize ? scatter_.within(effect.endSize) : particle.startSize;
    particle.rotation = scatter_.within(effect.rotation);
    particle.spin = scatter_.within(effect.spin);
    return particle;
}

void ParticleSystem::draw(Renderer& renderer, const Transform& toWorld) {
    if (particles_.empty()) return;
    const Transform fromParent = toParentTransform().inverse();
    const Paint own = Paint::of(*this);
    // Picture by picture, so that each takes one call.
    for (std::size_t picture = 0; picture < textures_.size(); ++picture) {
        const Ptr<Texture>& texture = textures_[picture];
        if (!texture->isValid()) continue;
        const float shape = texture->size().height / texture->size().width;
        for (const Particle& particle : particles_) {
            if (particle.picture != picture) continue;
            const float lived = particle.age / particle.life;
            const float width = std::lerp(particle.startSize, particle.endSize, lived);
            const float turn = glm::radians(particle.rotation + particle.spin * particle.age);
            // The picture is drawn one unit wide around its centre, and this axis scales and turns
            // it. The negated sine makes positive angles turn clockwise, as y points up.
            const Vec2 axis = width * Vec2{std::cos(turn), -std::sin(turn)};
            // Undoing the emitter's present transform keeps the birthplace fixed in the parent's
            // space while the emitter moves.
            const Vec2 centre = particle.offset + (effect_->follow ? Vec2{} : fromParent.apply(particle.origin));
            renderer.drawPicture(
                texture, texture->whole(), {-0.5f, -shape / 2, 1, shape},
                toWorld * Transform{axis.x, axis.y, -axis.y, axis.x, centre.x, centre.y},
                {multiplied(particle.color, own.tint), own.alpha * alphaAt(lived, *effect_), effect_->additive});
        }
    }
}

}  // namespace engine
