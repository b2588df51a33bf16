#pragma once

#include "core/Database.h"
#include "core/Progress.h"
#include "feeding_room/ShopStock.h"
#include "tests/support/SavedGameTest.h"

namespace dandrelle {

/// A test at the feeding room's table. Plates are counted as they are in view, from 1 to 3.
class FeedingRoomTest : public SavedGameTest {
protected:
    using Names = std::vector<std::string>;
    using Opacities = std::pair<int, int>;

    static constexpr const char* kCart = "Eating_view_shopping_cart.png";

    /// The food that `enterWithFoods` puts into a slot.
    static std::string food(int slot) { return dishPicture((slot - 1) / 6 % 4 + 1, (slot - 1) % 6 + 1); }
    static Vec2 plate(int inView) { return inRoom(Database::defaultPosition(inView)); }
    static float foodBar() { return store().getFloat(needKey(RoomNumber::FeedingRoom)); }

    void enterWithFoods(int count) {
        Database::initialize();
        for (int slot = 1; slot <= count; ++slot) {
            Database::AddFruit(food(slot));
        }
        store().setInt(keys::kFoodCount, count);
        enter(ScreenId::FeedingRoom);
    }

    /// Carries a plate's food up to her face, and keeps the finger down.
    void offer(int inView) { carry(plate(inView), kBelowFace, 20); }
    void letGo() { release(kBelowFace); }
    void feed(int inView) {
        offer(inView);
        letGo();
        waitForUnlock();
    }

    /// What lies on the plates in view, from the left.
    Names onTheTable() const {
        Names items;
        for (const int inView : {1, 2, 3}) {
            for (const ShownNode& node : nodes()) {
                const bool isItem = node.name == kCart || node.name.starts_with("Eating_Food_");
                if (isItem && node.box.contains(plate(inView) + Vec2{0, 20})) items.push_back(node.name);
            }
        }
        return items;
    }

    /// Of the previous and the next arrow; 0 when one does not show.
    Opacities arrows() const { return {opacityAt("View1_Pre.png", kPrevious), opacityAt("View1_Next.png", kNext)}; }
    void pageOn(int plates) {
        for (int i = 0; i < std::abs(plates); ++i) {
            tap(inRoom(plates > 0 ? kNext : kPrevious));
            wait(0.5);
        }
    }

    bool isShopOpen() const { return shows("Eatingview_shop_Backgrounds.png"); }
    void buy(int category, int item) {
        tap(inRoom(shelfPosition(category, item)));
        waitForUnlock();
    }

private:
    static constexpr Vec2 kBelowFace{400, 490};
    static constexpr Vec2 kPrevious{49, 433};
    static constexpr Vec2 kNext{725, 433};

    int opacityAt(std::string_view picture, Vec2 point) const {
        for (const ShownNode& arrow : findAll(picture)) {
            if (arrow.box.contains(inRoom(point))) return arrow.opacity;
        }
        return 0;
    }
};

}  // namespace dandrelle
