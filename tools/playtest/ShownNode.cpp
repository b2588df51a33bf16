/*
 * Lists what a scene shows, as plain values that can be kept after its nodes are gone.
 * `shownNodes` walks the tree in drawing order, `describe` recognises the kinds worth reporting by
 * their type, and the box and opacity are then added to each. Plain containers yield nothing.
 */
#include "tools/playtest/ShownNode.h"

#include <optional>

#include "engine/Kit.h"
#include "engine/graphics/NineSlice.h"

namespace dandrelle::playtest {
namespace {

using namespace engine;
using Kind = ShownNode::Kind;

/// The game plays all its animations on this track.
constexpr int kTrack = 1;

ShownNode describeSkeleton(Skeleton& skeleton) {
    ShownNode shown{Kind::Skeleton, skeleton.file()};
    shown.animation = skeleton.currentAnimation(kTrack);
    for (const Slot& slot : skeleton.slots()) {
        // Fully transparent slots are left out, so the list tells which parts can be seen.
        if (slot.alpha > 0) shown.slots.push_back(slot.name);
    }
    return shown;
}

// The first cast that succeeds decides, so a class derived from another one here has to be tested
// before its base.
std::optional<ShownNode> describe(Node* node) {
    if (const auto* sprite = dynamic_cast<Sprite*>(node)) return ShownNode{Kind::Picture, sprite->picture()};
    if (const auto* frame = dynamic_cast<NineSlice*>(node)) return ShownNode{Kind::Picture, frame->picture()};
    if (const auto* label = dynamic_cast<Label*>(node)) return ShownNode{Kind::Text, label->text()};
    if (const auto* emitter = dynamic_cast<ParticleSystem*>(node)) return ShownNode{Kind::Particles, emitter->file()};
    if (auto* skeleton = dynamic_cast<Skeleton*>(node)) return describeSkeleton(*skeleton);
    if (const auto* gauge = dynamic_cast<Gauge*>(node)) {
        return ShownNode{.kind = Kind::Gauge, .name = gauge->picture(), .percent = gauge->percent()};
    }
    return std::nullopt;
}

}  // namespace

std::vector<ShownNode> shownNodes(Node& root) {
    std::vector<ShownNode> nodes;
    for (const PlacedNode& placed : root.drawingOrder({}, Hidden::Skip)) {
        std::optional<ShownNode> shown = describe(placed.node);
        // A node with nothing to name, such as a label without text, is skipped too.
        if (!shown || shown->name.empty()) continue;
        shown->box = placed.box();
        shown->opacity = placed.node->opacity();
        nodes.push_back(std::move(*shown));
    }
    return nodes;
}

}  // namespace dandrelle::playtest
