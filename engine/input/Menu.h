#pragma once

#include <functional>
#include <string>

#include "engine/graphics/Sprite.h"

namespace engine {

/// A picture that can be chosen inside a menu.
class MenuItem : public Sprite {
public:
    using Callback = std::function<void(MenuItem&)>;

    MenuItem(std::string normalPicture, std::string selectedPicture, Callback chosen);

    void onDiscard() override;

private:
    friend class Menu;

    void showSelected(bool selected);
    void choose();

    std::string normalPicture_;
    std::string selectedPicture_;
    Callback chosen_;
};

/// Holds items around its position. It swallows a touch on one of them and fires it on release inside.
class Menu : public Node {
public:
    bool init() override;

private:
    /// Null also while the menu is hidden.
    Ptr<MenuItem> itemAt(Vec2 world) const;
    /// Returns whether there is an item.
    bool select(const Ptr<MenuItem>& item);
    void release(Vec2 world);

    Ptr<MenuItem> selected_;
};

}  // namespace engine
