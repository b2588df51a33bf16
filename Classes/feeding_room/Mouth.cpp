/*
 * Hangs an invisible sprite on the baby's "Lips" bone and tests whether a food's box contains it;
 * without the sprite, no food counts as having reached the mouth.
 */
#include "feeding_room/Mouth.h"

namespace dandrelle {

void Mouth::attachTo(const Ptr<Baby>& baby) {
    mark_ = FxSkeletonSprite::create("fire.png", baby);
    if (!mark_) return;
    mark_->AttachBone("Lips");
    mark_->CanUpdateScaling(false);
    mark_->setOpacity(0);
}

bool Mouth::isReachedBy(const Node& food) const {
    return mark_ && food.boundingBox().contains(mark_->parent()->toWorld(mark_->position()));
}

}  // namespace dandrelle
