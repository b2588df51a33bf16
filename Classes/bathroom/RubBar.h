#pragma once

#include "core/Common.h"

namespace dandrelle {

/// Shows how far the job in hand has come, from its first rub until it is done.
class RubBar : public Layer {
public:
    static Ptr<RubBar> addTo(Node& screen, float y);

    /// Shows the bar, empty.
    void start();
    void add(double percent);
    float percent() const { return RubBar_Timer->percent(); }
    void finish();

private:
    Ptr<Gauge> RubBar_Timer;
};

}  // namespace dandrelle
