#pragma once

#include <string_view>

#include "engine/scene/Director.h"

namespace dandrelle {

/// Squeezes every scene towards its top edge, to leave a band at the bottom of the display for a banner.
class BannerSqueeze : public engine::SceneHooks {
public:
    /// Where the store keeps the banner's state.
    struct Keys {
        std::string_view replacementScale;
        std::string_view stackScale;
        std::string_view hasBanner;
        std::string_view bannerLoaded;
    };

    static constexpr engine::Vec2 kTopEdge{0.5F, 1};
    static constexpr engine::Vec2 kBottomEdge{0.5F, 0};

    explicit BannerSqueeze(Keys keys) : keys_(keys) {}

    void sceneCreated(engine::Scene& scene) override;
    void sceneReplaced(engine::Scene* running, engine::Scene& next) override;
    void scenePushed(engine::Scene* running, engine::Scene& next) override;
    void scenePopped(engine::Scene* running, engine::Scene& next) override;

private:
    Keys keys_;
};

}  // namespace dandrelle
