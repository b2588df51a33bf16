/*
 * Builds the row of five round buttons, each with a glow and a gauge, and slides them in and out
 * of sight. Every button remembers its home, from which both ends of a slide are worked out, so
 * repeated slides do not drift. The glow follows selected_icon at the start and highlight
 * afterwards.
 */
#include "hud/RoomDrawer.h"

#include "core/Drawing.h"
#include "core/Format.h"
#include "core/Globals.h"

namespace dandrelle {

namespace {

constexpr std::string_view kThumbnail = "MainLayer_btn_thumb%d.png";
constexpr std::array<float, 5> kButtonX{86, 228, 380, 532, 684};
constexpr float kButtonY = 89 - kTallScreenOffset;
constexpr Vec2 kOutOfSight{0, -300};

}  // namespace

std::string roomThumbnail(RoomNumber room) {
    return getFormatedString(kThumbnail, number(room));
}

Ptr<Sprite> addRoundButton(Node& parent, std::string_view thumbnail, Vec2 position, int zOrder) {
    auto button = createSprite(parent, "MainLayer_btn.png", position, zOrder);
    createSprite(*button, thumbnail, button->size().centre(), 1);
    return button;
}

bool RoomDrawer::init() {
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        Button& button = buttons_.at(i);
        button.home = {kButtonX.at(i), kButtonY};
        // Index 0 shows thumbnail 1, the same count from 1 that buttonOf turns back into an index.
        button.sprite =
            addRoundButton(*this, getFormatedString(kThumbnail, static_cast<int>(i) + 1), button.home + kOutOfSight, 1);
        const Vec2 centre = button.sprite->size().centre();
        button.glow = createSprite(*button.sprite, "selected_glow.png", centre, -1);
        button.glow->setScale(1.05F);
        button.ring = createGauge(*button.sprite, "MainLayer_btn_progress.png", Gauge::Fill::FromBottom, centre);
    }
    // Needed once all the glows exist, since it also hides those of the other buttons.
    highlight(selected_icon);
    return true;
}

void RoomDrawer::slideIn() {
    slide(0.3F, {0, 0});
}

void RoomDrawer::slideOut() {
    slide(0, kOutOfSight);
}

void RoomDrawer::slide(float wait, Vec2 offset) {
    for (const Button& button : buttons_) {
        // Two slides at once would add up and leave the button between its places.
        button.sprite->stopAllActions();
        // An action cut off by the stop may have left the button at another size.
        button.sprite->setScale(1);
        // The target is absolute: sliding out twice still ends 300 below home.
        button.sprite->runAction(sequence(delay(wait), moveTo(0.5F, button.home + offset)));
    }
}

void RoomDrawer::highlight(RoomNumber room) {
    Hide_glow();
    buttonOf(room).glow->setVisible(true);
}

void RoomDrawer::Hide_glow() {
    for (const Button& button : buttons_) {
        button.glow->setVisible(false);
    }
}

}  // namespace dandrelle
