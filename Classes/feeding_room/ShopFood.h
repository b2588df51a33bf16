#pragma once

#include "core/Common.h"

namespace dandrelle {

/// One food on a shelf of the shop, with the bar that shows it being restocked.
class ShopFood : public Sprite {
public:
    ShopFood(int category, int item) : category_(category), item_(item) {}
    bool init() override;

    int category() const { return category_; }
    int item() const { return item_; }

    bool isInStock() const;
    /// Empties the bar, which then fills again in about half a minute.
    void sell();

private:
    int category_;
    int item_;
    Ptr<Gauge> restockBar_;
};

}  // namespace dandrelle
