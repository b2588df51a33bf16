#pragma once

#include "bathroom/CareTool.h"
#include "bathroom/Lather.h"

namespace dandrelle {

/// How soap and shower behave on one screen.
struct WashingStyle {
    /// From the finger to the soap.
    Vec2 soapGrip;
    /// What each rub adds to the bar besides its point's progress. The tutorial is generous.
    double rubBonus;
    int showerZ;
    /// Whether the shower goes on sounding while the finger is beyond its reach.
    bool runsAtHoseEnd = false;
    /// What she does when the water first reaches her.
    AnimationNames splashing{};
};

/// A tool that works on the rub points. Each rub of a point counts for more than the last, until the point is finished.
class WashingTool : public CareTool {
protected:
    /// The style and the lather must outlive the tool.
    WashingTool(const Bath& bath, const Plan& plan, const WashingStyle& style, Lather& lather)
        : CareTool(bath, plan), style_(style), lather_(lather) {}

    /// Rubs every unfinished point in the area. Returns whether the bar is full.
    bool rubPoints(const Rect& area, double step, double bonus);
    virtual void onRubbed(std::size_t point, bool finished) = 0;

    static constexpr double kUsualStep = 0.1;
    const WashingStyle& style_;
    Lather& lather_;

private:
    std::array<float, Rub_Points.size()> progress_{};
};

class Soap : public WashingTool {
public:
    Soap(const Bath& bath, const WashingStyle& style, Lather& lather);

private:
    bool work(Vec2 finger) override;
    void onRubbed(std::size_t point, bool finished) override;
    void onDone() override;
    void onReleased() override { leaveHerContent(); }
};

class Shower : public WashingTool {
public:
    Shower(const Bath& bath, const WashingStyle& style, Lather& lather);

    /// Only its head can be taken, not its hose.
    bool isAt(Vec2 point) const override;

private:
    void onPickedUp(Vec2 finger) override;
    void moveTo(Vec2 point);
    bool work(Vec2 finger) override;
    void onRubbed(std::size_t point, bool finished) override;
    void onDone() override;
    void onReleased() override;

    /// Unseen; its box is where the water falls.
    Ptr<Sprite> Shower_Dummy;
    Ptr<ParticleSystem> Shower_Spray;
};

}  // namespace dandrelle
