#pragma once

#include <vector>

#include "mini_games/GameShell.h"

namespace dandrelle {

/// Where the cards lie, from one level on.
struct CardLayout {
    int fromLevel;
    float scale;
    std::vector<Vec2> places;
};

/// What the happy-face and the memory game share: cards in random places, and a new scene for every level.
class CardGame : public GameShell {
protected:
    /// The layouts are in the order of their levels. `veilStretch` holds for the countdown after the instructions.
    CardGame(const GamePlan& plan, int& level, const std::vector<CardLayout>& layouts, float veilStretch);

    /// Puts the level's pictures on the cards, which come in random order.
    virtual void deal(const std::vector<Ptr<Sprite>>& cards) = 0;
    static Ptr<Sprite> addPicture(Sprite& card, std::string_view picture);
    /// The scale of a card at rest.
    float cardScale() const { return layout_.scale; }
    /// Shows the level that the counter has been raised to, and goes there.
    void goToNextLevel();

private:
    void Create_PlayArea() override;
    void introduce();
    void onInstructionsSkipped() override;
    void countDownAfter(float wait, float veilStretch);
    std::vector<Ptr<Sprite>> addCards();
    void StartView();
    void Transfer();

    const CardLayout& layout_;
    float veilStretch_;
};

}  // namespace dandrelle
