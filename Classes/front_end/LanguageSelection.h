#pragma once

#include "core/Creatable.h"
#include "core/ModalFlag.h"
#include "core/ScreenLayer.h"
#include "engine/input/Menu.h"

namespace dandrelle {

/// The popup with a button for each language. A choice is kept for good and leads to a new title screen.
/// The back key belongs to the screen that holds the popup.
class LanguageSelection : public ScreenLayer, public Creatable<LanguageSelection> {
public:
    LanguageSelection() : ScreenLayer("LanguageSelection") {}
    bool init() override;

    /// Removes the popup and brings back the promotion that it hid.
    void close();

private:
    void addBackdrop();
    void addLanguageButtons();
    Ptr<MenuItem> addButton(const std::string& picture, Vec2 position, int tag);

    void Button_TouchMethod(const MenuItem& item);
    void choose(int language);
    void navigate();

    Ptr<ModalFlag> openFlag_;
};

}  // namespace dandrelle
