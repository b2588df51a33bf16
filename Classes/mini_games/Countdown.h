#pragma once

#include "core/Common.h"

namespace dandrelle {

/// "3, 2, 1, Go!" over a veil.
class Countdown : public Node {
public:
    static constexpr float kUsualStretch = 1.3F;

    /// In seconds.
    struct Timing {
        /// Before the first number.
        float wait;
        /// How long each number stands after it has popped up.
        float hold;
        float veilWait;
        float veilSeconds;
        /// The veil's vertical scale.
        float veilStretch = kUsualStretch;
    };

    explicit Countdown(const Timing& timing) : timing_(timing) {}
    bool init() override;

private:
    void addVeil();
    void addNumbers();

    Timing timing_;
};

}  // namespace dandrelle
