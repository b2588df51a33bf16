#pragma once

#include <set>
#include <vector>

#include "core/Creatable.h"
#include "core/ModalFlag.h"
#include "core/ScreenLayer.h"
#include "feeding_room/ShopFood.h"

namespace dandrelle {

/// The food shop, which the feeding room lays over itself. A tapped food flies into the basket and appears on the next
/// free plate. Touches go on to the room and the HUD, which ignore them; the back key is the room's business.
class EatingView_Shop : public ScreenLayer, public Creatable<EatingView_Shop> {
public:
    EatingView_Shop() : ScreenLayer("EatingView_Shop") {}
    bool init() override;

private:
    void Create_PlayArea();
    void addTabs();
    void stockShelves();

    bool onTouchesBegan(const Touch& touch) override;
    void logTouchEnd(const Touch& /*touch*/) const override {}
    void touchTabs(const Touch& touch);
    /// Says whether a food was taken.
    bool touchFoods();

    void chooseCategory(int category);
    /// Shows the foods of the current category.
    void Shop_ItemOpen();
    void take(ShopFood& food);
    void close();
    /// Gives the HUD its touches back.
    void tapChalu() { openFlag_->lower(); }

    Ptr<ModalFlag> openFlag_;
    /// Holds every picture. It is busy only while the shop closes.
    Ptr<Layer> Shop_Layer;
    std::vector<Ptr<Sprite>> Category_Tabs;
    std::vector<Ptr<ShopFood>> Food_Items;
    Ptr<Sprite> Close_Button;
    /// 0 until a tab is chosen; the first category shows meanwhile.
    int Current_Category = 0;
    std::set<int> Prompt_Played;
};

}  // namespace dandrelle
