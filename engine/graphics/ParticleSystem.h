#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {

/// An emitter described by a property list. It starts emitting with the next step.
class ParticleSystem : public Node {
public:
    explicit ParticleSystem(const std::string& file);

    const std::string& file() const;
    /// Emits no more; living particles fly on.
    void stopEmitting();
    /// Drops the living particles and emits from the start.
    void restart();
    bool isEmitting() const;
    int particleCount() const;
    /// Leaves the tree once it has stopped emitting and its last particle has gone.
    void setRemovesItself(bool removes);
};

}  // namespace engine
