/*
 * Creates the pictures of a room and keeps those with a key in line with the chosen item. `add`
 * reads the stored item once and records the piece; from then on lookups and changes go by that
 * record. Nothing here writes a choice to the store, so the caller has to save it.
 */
#include "room/Scenery.h"

#include <algorithm>
#include <cassert>

#include "core/Drawing.h"
#include "core/Format.h"

namespace dandrelle {

namespace {

int storedItem(const Piece& piece) {
    if (piece.key.empty()) return 0;
    const int item = store().getInt(piece.key);
    return files().exists(getFormatedString(piece.picture, item)) ? item : 0;
}

}  // namespace

Ptr<Sprite> Scenery::add(const Piece& piece) {
    const int item = storedItem(piece);
    auto sprite = createSprite(screen_, getFormatedString(piece.picture, item), piece.at, piece.z);
    sprite->setScale(piece.scale.x, piece.scale.y);
    sprite->setAnchor(piece.anchor);
    // The pattern is kept as a view, so the text behind `piece.picture` must outlive the scenery.
    if (!piece.key.empty()) choices_.push_back({piece.key, piece.picture, sprite, item});
    return sprite;
}

const Scenery::Choice& Scenery::first(keys::Key key) const {
    // The key must have been added before, as there is no fallback for an unknown one.
    const auto choice = std::ranges::find(choices_, key, &Choice::key);
    assert(choice != choices_.end());
    return *choice;
}

Sprite& Scenery::operator[](keys::Key key) const {
    return *first(key).sprite;
}

std::string Scenery::pictureOf(keys::Key key, int item) const {
    return getFormatedString(first(key).pattern, item);
}

int Scenery::item(keys::Key key) const {
    return first(key).item;
}

void Scenery::show(keys::Key key, int item) {
    for (Choice& choice : choices_) {
        if (choice.key != key) continue;
        choice.item = item;
        choice.sprite->setPicture(getFormatedString(choice.pattern, item));
    }
}

void Scenery::showAfter(float wait, keys::Key key, int item) {
    for (Choice& choice : choices_) {
        // `item` reports the new choice at once, while the old picture stays until the wait is
        // over. If 2 and then 5 are chosen within one wait, both callbacks show 5.
        if (choice.key == key) choice.item = item;
    }
    // The item is read after the wait, as the player may have changed her mind by then.
    (*this)[key].runAction(sequence(delay(wait), call([this, key] { show(key, this->item(key)); })));
}

}  // namespace dandrelle
