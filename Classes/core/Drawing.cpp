/*
 * Hands the screens pictures, bars, labels and particles already placed and attached to their
 * parent, along with the small actions that answer touches or draw the eye. POSX and POSY measure
 * the window against the design size, and several helpers scale by them. The waiting helpers keep
 * no clock of their own: keepBusy and latchFor run a delay as an action on the node itself, so
 * stopping that node's actions also ends the wait.
 */
#include "core/Drawing.h"

#include "core/Globals.h"
#include "engine_additions/LabelFitting.h"

namespace dandrelle {

float POSX() {
    const Size window = director().windowSize();
    // Picks the design side by the window's orientation: 768 by 1024 gives 768 / 768, and 1024 by
    // 768 gives 1024 / 1024, both 1.
    return window.width / (window.width < window.height ? kDesignSize.width : kDesignSize.height);
}

float POSY() {
    const Size window = director().windowSize();
    return window.height / (window.width > window.height ? kDesignSize.width : kDesignSize.height);
}

float meanDesignScale() {
    return (POSX() + POSY()) / 2;
}

Ptr<Sprite> createSprite(Node& parent, std::string_view picture, Vec2 position, int zOrder) {
    return createSprite(parent, textures().load(std::string(picture)), position, zOrder);
}

Ptr<Sprite> createSprite(Node& parent, Ptr<Texture> texture, Vec2 position, int zOrder) {
    auto sprite = make<Sprite>(std::move(texture));
    sprite->setPosition(position);
    // A child inherits the scale of its parent, so on a sprite that is already scaled the design
    // scale would count twice.
    if (dynamic_cast<Layer*>(&parent)) sprite->setScale(POSX(), POSY());
    return parent.addChild(sprite, zOrder);
}

Ptr<Gauge> createGauge(Node& parent, std::string_view picture, Gauge::Fill fill, Vec2 position, float percent) {
    auto gauge = parent.addChild(make<Gauge>(std::string(picture), fill));
    gauge->setPosition(position);
    gauge->setPercent(percent);
    return gauge;
}

Ptr<Label> createLabelSystem(Node& parent, std::string text, std::string font, Vec2 position, float fontSize,
                             Color color, int tag) {
    auto label = make<Label>(std::move(text), std::move(font), fontSize);
    label->setAnchor({0.5F, 0.7F});
    label->setPosition(position);
    label->setScale(POSX(), POSY());
    label->setTextColor(color);
    return parent.addChild(label, 1, tag);
}

Ptr<Label> createHeadline(Node& parent, std::string text, Vec2 position, float fontSize, float width, int zOrder) {
    auto label = parent.addChild(make<Label>(std::move(text), kRoundedFont, fontSize), zOrder);
    label->setPosition(position);
    wrapText(*label, width);
    label->setTextColor({253, 253, 253});
    label->setOutline(kHeadlineOutline, 10);
    return label;
}

Ptr<ParticleSystem> AddParticle(Node& parent, std::string_view file, Vec2 position, bool stopAtOnce,
                                bool removeWhenDone, int zOrder) {
    auto particles = make<ParticleSystem>(std::string(file));
    particles->setPosition(position);
    particles->setRemovesItself(removeWhenDone);
    if (stopAtOnce) particles->stopEmitting();
    return parent.addChild(particles, zOrder);
}

Ptr<ParticleSystem> AddParticle(Node& parent, std::string_view file, Vec2 position, int zOrder) {
    return AddParticle(parent, file, position, /*stopAtOnce=*/false, /*removeWhenDone=*/false, zOrder);
}

void scaleYOnTallScreen(Node& node, float scaleY) {
    if (isIphone5) node.setScaleY(scaleY);
}

void TapEffect(Node& node) {
    const float rest = meanDesignScale();
    // At a design scale of 1 the node grows to 1.1 and returns in 0.2 seconds each way. Its
    // earlier scale is not remembered: a node that rested at 0.8 ends at 1.
    node.runAction(easeBackOut(swell(0.2F, 1.1F * rest, rest)));
}

ActionPtr swell(float seconds, float peak, float rest) {
    return sequence(scaleTo(seconds, peak), scaleTo(seconds, rest));
}

ActionPtr blinkEvery(float pause) {
    return forever(delay(pause), fadeTo(0.3F, 0), fadeTo(0.3F, kOpaque));
}

ActionPtr sway() {
    // The angles are absolute, so after the first swing of 5 degrees from upright each swing
    // covers 10, and a full round takes 1.6 seconds.
    return forever(rotateTo(0.8F, -5), rotateTo(0.8F, 5));
}

void calm(const std::vector<Ptr<Sprite>>& pictures) {
    for (const auto& picture : pictures) {
        // Stopping an action leaves the node as it stands, hence the resets of angle and scale.
        // Opacity is not reset.
        picture->stopAllActions();
        picture->setRotation(0);
        picture->setScale(1);
    }
}

void keepBusy(Node& node, float seconds) {
    node.runAction(delay(seconds));
}

void latchFor(Node& node, float seconds) {
    // 254 looks the same as 255 but can be told apart in code. Another fade on the same picture
    // would overwrite the mark, and stopping its actions early would leave it latched.
    node.setOpacity(kLatched);
    node.runAction(sequence(delay(seconds), fadeTo(0, kOpaque)));
}

}  // namespace dandrelle
