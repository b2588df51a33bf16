#pragma once

#include "core/Creatable.h"

namespace dandrelle {

inline constexpr const char* kHintHand = "Common_Indication_Hand.png";

/// The layer of pointing hands that show the player what to do. A new hint replaces the last one of its kind.
class HintAnimation : public Layer, public Creatable<HintAnimation> {
public:
    bool init() override;

    /// A hand slides from one point to the other, `repeats` times.
    void OneWayHintAnimation(float wait, Vec2 from, Vec2 to, int repeats, int seconds);
    /// A hand taps on the point until it is hidden.
    void ShowTapHintHand(Vec2 position, float rotation, float wait);
    void HideHint();

    // Not used by any screen.
    enum class Direction { Down, Up, Right, Left, DownLeft, UpRight, DownRight, UpLeft };
    static Ptr<Scene> scene() { return createScene(); }
    void TwoWayHintAnimation(float wait, Vec2 from, Vec2 to, int repeats, int seconds);
    void ShowArrowHint(Vec2 position, float rotation, float wait, Direction direction);
    void HideArrowHint();
    void ShowTapHintArrow(Vec2 position, float rotation, float wait);
    void BlinkHint(Vec2 position, int times);
    void BlinkHint(Vec2 position, float wait, int times);
    void RoundHint(Vec2 position, float wait);
    void RoundHint_small(Vec2 position, float wait);
    void HideRoundHint();
    static void setScalingEffect(Node& node);
    static void StopScalingEffect(Node& node);

private:
    void pulseRoundMarker(Vec2 position, float wait, float small, float large);

    Ptr<Sprite> slidingHand_;
    Ptr<Sprite> roundMarker_;
    Ptr<Sprite> tappingHand_;
    Ptr<Sprite> arrow_;
};

}  // namespace dandrelle
