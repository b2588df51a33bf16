#pragma once

#include <vector>

#include "core/Common.h"

namespace dandrelle {

/// The four pets, numbered from 1, of which the chosen one shows. They sleep when the baby sleeps.
class Pets : public Node {
public:
    bool init() override;

    /// A number that names no pet shows the bunny.
    void choose(int pet);
    bool isTouched(const Touch& touch) const;
    /// The pet answers with a move and its own sound.
    void stroke();

private:
    void Animal_Expression();

    std::vector<Ptr<Skeleton>> pets_;
    int chosen_ = 1;
    bool asleep_ = false;
};

}  // namespace dandrelle
