#pragma once

#include "mini_games/CardGame.h"

namespace dandrelle {

/// The happy-face game: among ever more faces, find the one that smiles.
class HappyFaceFound : public CardGame, public Creatable<HappyFaceFound> {
public:
    HappyFaceFound();

private:
    void prepare() override;
    void deal(const std::vector<Ptr<Sprite>>& cards) override { PlayCardCreate(cards); }
    void PlayCardCreate(const std::vector<Ptr<Sprite>>& cards);
    Ptr<Sprite> addFace(Sprite& card, int index) const;

    void touchPlayArea(const Touch& touch) override;
    void winLevel();
    void wobble(Node& card) const;
    void Appreciation();

    /// Each is a child of its card. The first is the happy one.
    std::vector<Ptr<Sprite>> faces_;
};

}  // namespace dandrelle
