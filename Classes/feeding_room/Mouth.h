#pragma once

#include "baby/Baby.h"
#include "core/FxSkeletonSprite.h"

namespace dandrelle {

inline constexpr std::string_view kEating = "3_Phase_Eating";

/// An unseen mark that follows her lips, and tells when food has reached them.
class Mouth {
public:
    /// The mark goes with her skeleton, so a baby who has grown needs a new one.
    void attachTo(const Ptr<Baby>& baby);
    bool isReachedBy(const Node& food) const;

private:
    Ptr<FxSkeletonSprite> mark_;
};

}  // namespace dandrelle
