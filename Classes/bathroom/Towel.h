#pragma once

#include <vector>

#include "bathroom/CareTool.h"

namespace dandrelle {

/// The towel, and the drops on her face that it wipes away.
class Towel : public CareTool {
public:
    explicit Towel(const Bath& bath);

    /// Carries the drops, as they are, on her present skeleton.
    void attach();
    void setWet(bool wet);

private:
    int item() const override;
    bool work(Vec2 finger) override;
    void onDone() override;

    std::vector<Ptr<Sprite>> Water_Drops;
};

}  // namespace dandrelle
