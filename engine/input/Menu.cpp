#include "engine/input/Menu.h"

#include <utility>

#include "engine/input/Dispatcher.h"

namespace engine {

MenuItem::MenuItem(std::string normalPicture, std::string selectedPicture, Callback chosen)
    : Sprite(normalPicture),
      normalPicture_(std::move(normalPicture)),
      selectedPicture_(std::move(selectedPicture)),
      chosen_(std::move(chosen)) {}

void MenuItem::onDiscard() {
    Sprite::onDiscard();
    chosen_ = nullptr;
}

void MenuItem::showSelected(bool selected) {
    if (selectedPicture_.empty() || selectedPicture_ == normalPicture_) return;
    setPicture(selected ? selectedPicture_ : normalPicture_);
}

void MenuItem::choose() {
    // A copy, since the callback may remove the item.
    if (const Callback chosen = chosen_) chosen(*this);
}

bool Menu::init() {
    const auto follow = [this](const Touch& touch) { return select(itemAt(touch.location)); };
    dispatcher().listen(*this, {.began = follow,
                                .moved = follow,
                                .ended = [this](const Touch& touch) { release(touch.location); },
                                .swallows = true,
                                .forgotten = [this] { select(nullptr); }});
    return true;
}

Ptr<MenuItem> Menu::itemAt(Vec2 world) const {
    for (const Node* node = this; node; node = node->parent()) {
        if (!node->isVisible()) return nullptr;
    }
    for (auto child = children().rbegin(); child != children().rend(); ++child) {
        auto item = std::dynamic_pointer_cast<MenuItem>(*child);
        if (item && item->isVisible() && item->isHit(world)) return item;
    }
    return nullptr;
}

bool Menu::select(const Ptr<MenuItem>& item) {
    if (item != selected_) {
        if (selected_) selected_->showSelected(false);
        if (item) item->showSelected(true);
        selected_ = item;
    }
    return item != nullptr;
}

void Menu::release(Vec2 world) {
    const Ptr<MenuItem> item = itemAt(world);
    select(nullptr);
    if (item) item->choose();
}

}  // namespace engine
