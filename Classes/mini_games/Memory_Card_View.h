#pragma once

#include "mini_games/CardGame.h"

namespace dandrelle {

/// The memory game: turn two cards at a time until every pair is found. It has no last level.
class Memory_Card_View : public CardGame, public Creatable<Memory_Card_View> {
public:
    Memory_Card_View();
    /// Starts the music afresh.
    void Start_Vocal() override;

private:
    struct Card {
        Ptr<Sprite> slot;
        Ptr<Sprite> cover;
        /// Latched while the card lies face up.
        Ptr<Sprite> picture;
    };

    void prepare() override;
    void deal(const std::vector<Ptr<Sprite>>& slots) override { CreateLevel(slots); }
    void CreateLevel(const std::vector<Ptr<Sprite>>& slots);

    void onTouchesEnded(const Touch& touch) override;
    void turnUp(int index);
    void keepPair();
    void rejectPair();
    /// Turns the cards of a failed turn face down again.
    void CloseHiddenBox();
    void logCover(std::string_view prefix, int index) const;

    void winLevel();
    void loseLevel() override;
    static void Appriciation();

    /// Pair after pair.
    std::vector<Card> cards_;
    /// The cards of this turn, by index.
    std::vector<int> turned_;
    int pairsFound_ = 0;
};

}  // namespace dandrelle
