#pragma once

#include <map>
#include <optional>

#include "feeding_room/DishStrip.h"
#include "feeding_room/Mouth.h"
#include "room/Room.h"

namespace dandrelle {

/// The feeding room, where the player fills the plates from the shop and carries the food to the baby's mouth.
class Eating_View : public Room, public Creatable<Eating_View> {
public:
    Eating_View();

    /// The shop has added a food to the dish store.
    void AddFruitInDish(const std::string& name, int slot) { dish_->add(name, slot); }

private:
    void Create_PlayArea() override;
    void addTheBaby();
    void onGrown() override;

    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    void logTouchEnd(const Touch& /*touch*/) const override {}

    void pickUpFood(int slot);
    void putFoodBack();
    void eat();
    void refuse();
    /// She says how good it was.
    void FoodAppri();
    /// While it is busy she neither refuses again nor praises.
    Node& reactionGate() { return scenery[keys::kFeedingTableCloth]; }

    void openShop();
    bool isShopOpen() const;
    bool closeOwnPopup() override;
    void leaveForWish() override;
    void leaveForMap() override;

    void DecorationPanel_open() override;
    int itemInUse(const DecorationCategory& category) const override;
    void putIn(const DecorationCategory& category, int item) override;
    void takeOut(const DecorationCategory& category) override;

    std::optional<DishStrip> dish_;
    Mouth Mouth_Target;
    /// The food in the player's hand, and the slot that it came from.
    Ptr<Sprite> Dragged_Food;
    int Picked_Plate = 0;
    /// Whether the touch under way is one that the plates may answer when it ends.
    bool touchIsForPlates_ = false;
    /// What has been put in during this visit. Only that is taken out by a second tap.
    std::map<keys::Key, int> Applied_Item;
};

}  // namespace dandrelle
