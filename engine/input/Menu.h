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
};

/// Holds items around its position. It swallows a touch on one of them and fires it on release inside.
class Menu : public Node {
public:
    bool init() override;
};

}  // namespace engine
