#pragma once

#include "engine/scene/Scene.h"

namespace dandrelle {

/// Closes a round window on the outgoing scene and opens it again on the incoming one.
class TransitionRoundFade : public engine::Transition {
public:
    using Transition::Transition;

    /// The picture brings its own colours, so `color` has no effect.
    static engine::Ptr<TransitionRoundFade> create(float duration, engine::Ptr<engine::Scene> scene,
                                                   engine::Color color = engine::kBlack);

    void onEnter() override;
    void onExit() override;
};

}  // namespace dandrelle
