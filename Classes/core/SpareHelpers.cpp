/*
 * Holds separate helpers that inspect skeletons, build nodes, run effects on them, keep stored
 * counters and play fixed sounds. They work on what the caller passes in and keep no state of
 * their own here. Two pairs depend on each other: RemoveLoadingScreen finds its sprites by the
 * tags that AddLoadingScreen gave them, and IncrementItem and DecrementItem both go through
 * addToCounter.
 */
#include "core/SpareHelpers.h"

#include <algorithm>
#include <cctype>

#include "core/Drawing.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/Random.h"
#include "core/Sounds.h"
#include "core/Texts.h"

namespace dandrelle {

namespace {

// These tags are the only link between adding and removing the loading sprites, so they must
// differ from each other and from the tags of the node's other children.
constexpr int kLoadingBackdropTag = 7777;
constexpr int kLoadingSpinnerTag = 7778;
constexpr int kLoadingTitleTag = 7779;

// Takes a copy because the name is lowered in place. "TapHead" and "Idle_tap" match, and so does
// "Stapler", since the letters may stand anywhere.
bool isTapAnimation(std::string name) {
    // The unsigned parameter matters: std::tolower is undefined for the negative values that a
    // plain char can have.
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return name.find("tap") != std::string::npos;
}

void addToCounter(std::string_view key, int change) {
    // The sum has no bounds, so taking 1 from a count of 0 stores -1. The flush below saves each
    // change at once.
    store().setInt(key, GetValueForKey(key) + change);
    store().flush();
}

}  // namespace

bool CompareRunningAnimation(const Skeleton& skeleton, std::string_view animation) {
    // An empty name never counts as running, even if the track itself reports an empty one.
    return !animation.empty() && skeleton.currentAnimation(0) == animation;
}

void PrintAllAnimation(const Skeleton& skeleton) {
    for (const AnimationInfo& animation : skeleton.animations()) {
        logDebug(animation.name + "," + std::to_string(animation.duration));
    }
}

void PrintAllSlots(Skeleton& skeleton) {
    for (const Slot& slot : skeleton.slots()) {
        logDebug(slot.name);
    }
}

void PrintAllBones(const Skeleton& skeleton) {
    for (const Bone& bone : skeleton.bones()) {
        logDebug(bone.name);
    }
}

void PrintAllBonesPosition(const Skeleton& skeleton) {
    for (const Bone& bone : skeleton.bones()) {
        const Vec2 at = bone.worldPosition();
        logDebug("X:" + std::to_string(at.x) + ",Y:" + std::to_string(at.y));
    }
}

// Also leaves the chosen index in the skeleton's tag. It counts within the tap animations only:
// with "Idle", "TapA" and "TapB", choosing "TapB" sets the tag to 1.
std::string GetRandomTapAnimation(Skeleton& skeleton) {
    std::vector<std::string> taps;
    for (const AnimationInfo& animation : skeleton.animations()) {
        if (isTapAnimation(animation.name)) taps.push_back(animation.name);
    }
    // Must return before the draw, as randomBelow would divide by zero for an empty list. The tag
    // then keeps its old value.
    if (taps.empty()) return "NOTFOUND";
    const int chosen = randomBelow(static_cast<int>(taps.size()));
    skeleton.setTag(chosen);
    return taps[chosen];
}

// Takes data that is already loaded, so several skeletons can share it. Unlike
// createSkeletonAnimation, it starts a looping "Idle" straight away.
Ptr<Skeleton> createSkeletonAnimationWithData(Node& parent, Ptr<const SkeletonData> data, float scale, Vec2 position,
                                              int zOrder) {
    auto skeleton = make<Skeleton>(std::move(data));
    skeleton->setScale(scale);
    skeleton->setSlotsToSetupPose();
    skeleton->setPosition(position);
    skeleton->setAnimation(0, "Idle", /*loop=*/true);
    return parent.addChild(skeleton, zOrder);
}

Ptr<Sprite> createBackground(Node& parent, std::string_view picture, std::string_view tallPicture) {
    // The tall picture needs both the device flag and a name. It is shown at its own size, while
    // the ordinary one is stretched by POSX and POSY.
    const bool tall = isIphone5 && !tallPicture.empty();
    auto background = createSprite(parent, tall ? tallPicture : picture, director().windowSize().centre());
    background->setScale(tall ? 1 : POSX(), tall ? 1 : POSY());
    return background;
}

Ptr<MenuItem> createButton(Node& parent, const std::string& normalPicture, const std::string& selectedPicture,
                           MenuItem::Callback chosen, Vec2 position) {
    // Each button gets a menu of its own, and the menu carries the position. The position of the
    // returned button is therefore relative to that menu.
    auto menu = parent.addChild(make<Menu>());
    menu->setPosition(position);
    auto button = menu->addChild(make<MenuItem>(normalPicture, selectedPicture, std::move(chosen)));
    button->setScale(POSX(), POSY());
    return button;
}

Ptr<Label> createLabel(Node& parent, std::string text, std::string fontFile, Vec2 position, float fontSize, Color color,
                       int tag) {
    return createLabelSystem(parent, std::move(text), std::move(fontFile), position, fontSize, color, tag);
}

void AddLoadingScreen(Node& node) {
    constexpr int kZ = 10000;
    const Vec2 centre = director().windowSize().centre();
    createSprite(node, "Loading_bg.png", centre, kZ)->setTag(kLoadingBackdropTag);
    auto spinner = createSprite(node, "loadingbar.png", centre, kZ);
    spinner->setTag(kLoadingSpinnerTag);
    // Steps of 20 degrees in 0.1 seconds make 200 degrees a second, so a full turn takes 1.8
    // seconds.
    spinner->runAction(forever(rotateBy(0.1F, 20)));
    const std::string_view title = titlePicture();
    createSprite(node, title.empty() ? "MS_title_3.png" : title, {centre.x, centre.y * 1.5F}, kZ)
        ->setTag(kLoadingTitleTag);
}

void RemoveLoadingScreen(Node& node) {
    for (const int tag : {kLoadingBackdropTag, kLoadingSpinnerTag, kLoadingTitleTag}) {
        node.removeChildByTag(tag);
    }
}

void ScaleInOutEffect(Node& node, float wait) {
    // The resting scale is read at the call, not after the wait, so the node should have its
    // normal size by then. The pulse adds a fixed 0.1: a scale of 0.5 grows by a fifth, a scale of
    // 2 by a twentieth.
    const Vec2 rest{node.scaleX(), node.scaleY()};
    node.runAction(
        sequence(delay(wait), forever(scaleTo(0.5F, rest.x + 0.1F, rest.y + 0.1F), scaleTo(0.5F, rest.x, rest.y))));
}

void ScaleInOutEffect(Node& node) {
    // Both sizes come from the design scale and not from the node's own: a mean of 2 gives a peak
    // of 2.2.
    node.runAction(forever(swell(0.5F, 1.1F * meanDesignScale(), meanDesignScale())));
}

void ScaleInOutEffectOnce(Node& node) {
    node.runAction(swell(0.2F, 1.1F * meanDesignScale(), meanDesignScale()));
}

void MoveToPositionEffect(Node& node, Vec2 position, float wait) {
    node.runAction(sequence(delay(wait), easeBackOut(moveTo(1, position))));
}

// Once home, the tool is parked far outside the screen and the holder is shown in its place, after
// the wait plus one second. The action keeps a shared pointer to the holder, which must not be
// null.
void ToolBackToPositionEffect(Node& tool, const Ptr<Node>& holder, Vec2 position, float wait) {
    tool.runAction(sequence(delay(wait), easeSineOut(moveTo(1, position)), place({200000, 200000}),
                            call([holder] { holder->setVisible(true); })));
}

bool isObjectIntersect(Vec2 point, const Node& node, const Node& reference) {
    // Here the bounding box is already in the space of the point, so nothing has to be converted.
    if (!node.parent() || node.parent() == &reference) return node.boundingBox().contains(point);
    const Size size = node.size();
    // Goes from the parent's space through the world into that of the reference, then steps back
    // by half the size, as the position is taken as the node's centre. A centre of (100, 100) and
    // a size of 40 by 20 give the corner (80, 90).
    const Vec2 corner = reference.toLocal(node.parent()->toWorld(node.position())) - size.centre();
    return Rect{corner.x, corner.y, size.width, size.height}.contains(point);
}

void IncrementItem(std::string_view key) {
    addToCounter(key, 1);
}

void DecrementItem(std::string_view key) {
    addToCounter(key, -1);
}

int GetValueForKey(std::string_view key) {
    return store().getInt(key);
}

void PopupOpenSound() {
    playSound("window pop up open.mp3");
}

void PopupCloseSound() {
    playSound("window pop up close.mp3");
}

void PutSound() {
    playSound("put sound.mp3");
}

void ToolEntrySound() {
    playSound("tool entry.mp3");
}

void PlaySparkle() {
    // Both ends are included, so the files numbered 2, 3, 4 and 5 can be asked for.
    playSound(getFormatedString("Sparkle %d.mp3", randomBetween(2, 5)));
}

}  // namespace dandrelle
