#pragma once

#include "core/Common.h"

namespace dandrelle {

/// The big heart at the top left. It fills with collected hearts, saves its fill, and shows the level.
class HeartBar : public Sprite {
public:
    static constexpr const char* kFrame = "common_heart_back.png";
    static constexpr const char* kFill = "common_heart_progress.png";

    HeartBar() : Sprite(kFrame) {}
    bool init() override;

    void addHeart();
    bool isFull() const;
    void empty();
    /// Brings the number up to date with `Level_Number`.
    void showLevel();

private:
    void setPercent(float percent);

    Ptr<Gauge> fill_;
    Ptr<Label> level_;
};

}  // namespace dandrelle
