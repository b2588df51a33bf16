/*
 * Builds the tutorial card as a child of another node, and lets its owner change, shrink and speak
 * the text. A card must come from addTo, which creates the label and the buttons that the text
 * methods and the button getters use.
 */
#include "room/TutorialPanel.h"

#include "core/Drawing.h"
#include "engine_additions/LabelFitting.h"

namespace dandrelle {

Ptr<TutorialPanel> TutorialPanel::addTo(Node& parent, const Layout& layout, std::string text) {
    auto panel = parent.addChild(make<TutorialPanel>(), layout.z);
    panel->setPosition(layout.at);

    panel->Panel_Label = panel->addChild(make<Label>(std::move(text), kRoundedFont, layout.fontSize));
    panel->Panel_Label->setTextColor({255, 0, 0});
    panel->Panel_Label->setPosition(layout.textAt);
    wrapText(*panel->Panel_Label, layout.fitWidth);
    panel->Panel_Label->setBox(layout.textBox);

    panel->Next_Button = createSprite(*panel, "common_Next.png", {211, -25}, 10);
    panel->Skip_Button = createSprite(*panel, "common_Skip.png", {498, 209}, 10);
    return panel;
}

void TutorialPanel::setText(std::string text) {
    Panel_Label->setText(std::move(text));
}

void TutorialPanel::fitText(float width) {
    wrapText(*Panel_Label, width);
}

void TutorialPanel::sayThroughGate(Node& gate, std::string_view line, float seconds) {
    // A line that comes while the gate is busy is dropped, not queued.
    if (gate.isBusy()) return;
    voice_.say(line);
    keepBusy(gate, seconds);
}

}  // namespace dandrelle
