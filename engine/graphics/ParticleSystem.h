#pragma once

#include <string>
#include <vector>

#include "engine/graphics/Scatter.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

struct ParticleEffect;

/// An emitter described by a property list. It starts emitting with the next step.
class ParticleSystem : public Node {
public:
    explicit ParticleSystem(const std::string& file);

    const std::string& file() const { return file_; }
    /// Every particle shows this picture, in place of those that the file names.
    void setPicture(const std::string& picture);
    /// Emits no more; living particles fly on.
    void stopEmitting() { emitting_ = false; }
    /// Drops the living particles and emits from the start.
    void restart();
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    /// Leaves the tree once it has stopped emitting and its last particle has gone.
    void setRemovesItself(bool removes);

    bool init() override;
    void update(float seconds) override;

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    struct Particle {
        /// Where the emitter stood at its birth, in the parent's space.
        Vec2 origin{};
        /// From there, in the emitter's space.
        Vec2 offset{};
        Vec2 velocity{};
        float age = 0;
        float life = 0;
        float startSize = 0;
        float endSize = 0;
        float rotation = 0;
        float spin = 0;
        Color color;
        std::size_t picture = 0;
    };

    void start();
    void advance(float seconds);
    void emitOwed();
    Particle newParticle();

    std::string file_;
    Ptr<const ParticleEffect> effect_;
    std::vector<Ptr<Texture>> textures_;
    Scatter scatter_;
    std::vector<Particle> particles_;
    bool emitting_ = false;
    bool started_ = false;
    bool removesItself_ = false;
    float elapsed_ = 0;
    /// Particles that are due; the fraction carries over to the next step.
    float owed_ = 0;
};

}  // namespace engine
