/*
 * Soaps and rinses the baby by rubbing the points of Rub_Points that lie under the tool. Each tool
 * keeps its own progress per point, while both change the one Lather, so the shower fades what the
 * soap built up. A move goes from work to rubPoints, which calls onRubbed for each point it rubs
 * and feeds the bar; a full bar, not a full set of points, ends the job.
 */
#include "bathroom/WashingTools.h"

#include <algorithm>

#include "bathroom/BathroomScenery.h"
#include "core/Drawing.h"

namespace dandrelle {

namespace {

constexpr CareTool::Plan kSoap{keys::kBathSoap, "Bath_View_3_Use_%d.png", "Apply some soap.mp3", "soap rub.mp3", 1.28F};
constexpr CareTool::Plan kShower{keys::kBathShower, "Bath_View_2_Use_%d.png", "Shower Please.mp3", "Shower.mp3", 2.55F};

constexpr float kFinishedFrom = 0.98F;
constexpr float kBubbleStep = 0.1F;
constexpr double kGirlSoapStep = 0.01;

/// As far to the right as the hose reaches.
constexpr float kHoseEnd = 437;
constexpr Vec2 kWaterFalls{120, -30};
/// From the finger to the nozzle, by item.
constexpr std::array<Vec2, 6> kNozzles{{{70, 80}, {70, 80}, {50, 75}, {50, 75}, {45, 80}, {50, 70}}};

}  // namespace

bool WashingTool::rubPoints(const Rect& area, double step, double bonus) {
    for (std::size_t point = 0; point < Rub_Points.size(); ++point) {
        float& progress = progress_.at(point);
        if (progress == 1 || !area.contains(Rub_Points.at(point))) continue;
        progress = static_cast<float>(progress + step);
        const double gain = progress + bonus;
        // Snaps to exactly 1 in spite of rounding, since the test above skips a point by comparing
        // with 1.
        if (progress >= kFinishedFrom) progress = 1;
        // Has to come before the bar gains: the first rub starts the bar at 0 and would wipe out a
        // gain added earlier.
        onRubbed(point, progress == 1);
        bath().bar.add(gain);
        if (bath().bar.percent() == 100) return true;
    }
    return false;
}

// Soap

Soap::Soap(const Bath& bath, const WashingStyle& style, Lather& lather) : WashingTool(bath, kSoap, style, lather) {}

bool Soap::work(Vec2 finger) {
    Tool_Sprite->setPosition(finger + style_.soapGrip);
    const Rect area = Tool_Sprite->boundingBox();
    // With all 18 points under the soap, the girl's bar fills in the 32nd round, when each point
    // is only at about 0.32.
    return baby().stage() == Stage::Girl ? rubPoints(area, kGirlSoapStep, kGirlSoapStep)
                                         : rubPoints(area, kUsualStep, style_.rubBonus);
}

void Soap::onRubbed(std::size_t point, bool finished) {
    // The newborn's bubbles grow by a tenth a rub, the toddler's are solid at once, and the girl's
    // wait for a finished point or for onDone.
    constexpr ByStage<float> kFoaming{.newborn = kBubbleStep, .toddler = 1, .girl = 0};
    startRubbing();
    soundRub();
    lather_.change(baby(), point, finished ? 1 : kFoaming[baby().stage()]);
}

void Soap::onDone() {
    bath().bar.finish();
    // The girl's bar fills long before any one point is finished, which would leave the shower nothing to rinse off.
    if (baby().stage() == Stage::Girl) lather_.changeAll(baby(), 1);
}

// Shower

Shower::Shower(const Bath& bath, const WashingStyle& style, Lather& lather)
    : WashingTool(bath, kShower, style, lather),
      Shower_Dummy(createSprite(bath.screen, "ShowerDummy.png", kParked, kInHandZ)) {
    Shower_Dummy->setScale(0.5F);
    Shower_Dummy->setRotation(-30);
    Shower_Dummy->setVisible(false);
}

bool Shower::isAt(Vec2 point) const {
    return CareTool::isAt(point) && point.x < 100 && point.y > 672;
}

void Shower::onPickedUp(Vec2 finger) {
    Tool_Sprite->setAnchor(kShowerAnchor);
    Tool_Sprite->setZOrder(style_.showerZ);
    // moveTo places the spray too, so it has to exist before that call.
    Shower_Spray = AddParticle(bath().screen, "Shower_Particle.plist", finger, style_.showerZ);
    soundRub();
    moveTo(finger);
}

void Shower::moveTo(Vec2 point) {
    Tool_Sprite->setPosition(point);
    Shower_Dummy->setPosition(point + kWaterFalls);
    // Items past the end of the table share its last nozzle.
    Shower_Spray->setPosition(point + kNozzles.at(std::min<std::size_t>(item(), kNozzles.size() - 1)));
}

bool Shower::work(Vec2 finger) {
    if (finger.x < kHoseEnd || style_.runsAtHoseEnd) soundRub();
    // A finger at x 500 leaves the shower head at 437 and the water falling at 557.
    moveTo({std::min(finger.x, kHoseEnd), finger.y});
    return rubPoints(Shower_Dummy->boundingBox(), kUsualStep, style_.rubBonus);
}

void Shower::onRubbed(std::size_t point, bool finished) {
    // startRubbing is asked first so that the bar starts even when the style has no splashing.
    if (startRubbing() && !style_.splashing.empty()) {
        baby().play(style_.splashing.front());
        queueAnimations(baby(), {style_.splashing.begin() + 1, style_.splashing.end()});
    }
    lather_.change(baby(), point, finished ? -1 : -kBubbleStep);
}

void Shower::onDone() {
    bath().bar.finish();
    baby().play("4_Phase_Laughing");
    leaveHerContent();
    // The bar can fill before every point is rinsed, so the remaining bubbles are cleared here.
    lather_.changeAll(baby(), -1);
    baby().setDirty(false);
    // A finished drag does not go through release, so the spray has to be removed from here.
    onReleased();
}

void Shower::onReleased() {
    Shower_Dummy->setPosition(kParked);
    Shower_Spray->removeFromParent();
}

}  // namespace dandrelle
