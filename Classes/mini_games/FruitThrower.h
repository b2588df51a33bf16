#pragma once

#include <optional>

#include "core/Common.h"

namespace dandrelle {

/// Tosses fruits and bombs up over a screen. What meets the blade is cut: a fruit into halves, a half into quarters.
class FruitThrower : public Node {
public:
    /// Holds the blade, and keeps the score.
    class Cutter {
    public:
        virtual ~Cutter() = default;
        /// In the screen's space; none while no finger is down.
        virtual std::optional<Vec2> blade() const = 0;
        virtual void onFruitCut() = 0;
        virtual void onHalfCut() = 0;
        virtual void onBombCut() = 0;
    };

    /// Both must outlive the thrower, and what it throws.
    FruitThrower(Node& screen, Cutter& cutter) : screen_(screen), cutter_(cutter) {}
    bool init() override;

    void start();
    /// What is in the air flies on, and can still be cut.
    void stop();

private:
    enum class Side { Left = -1, Right = 1 };

    /// Throws a fruit.
    void fruitsDroppingEffect();
    /// Throws a bomb.
    void fruitsDroppingEffect1();
    void toss(int fruit);

    /// Run once a step for each whole fruit or bomb, and for each half.
    void collectionChecking(Sprite& whole, int fruit);
    void collectionChecking1(Sprite& half, int fruit, Side side);
    bool meetsBlade(const Node& object) const;

    void explode(Sprite& bomb);
    /// Replaces the object by a burst of juice.
    void splash(Sprite& object, int fruit);
    /// A piece of what has been cut, which hops to one side and falls.
    Ptr<Sprite> addPiece(const Sprite& from, const std::string& picture, Side side, float fallSeconds);
    Ptr<Sprite> addObject(const std::string& picture, Vec2 position);

    Node& screen_;
    Cutter& cutter_;
    Ptr<ParticleSystem> blast_;
};

}  // namespace dandrelle
