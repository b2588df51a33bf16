/*
 * Keeps the dish in the key-value store: a count, and for each slot a food name and a position in
 * whole numbers. Names are to fill slots 1 to the count without gaps, which lets AddFruit write at
 * count + 1 and makes removeFruitAtIndex move the later names down. initialize belongs before the
 * other calls, because it seeds a new store and brings the count and stray positions back in line.
 */
#include "core/Database.h"

#include <algorithm>
#include <cmath>

#include "core/Format.h"
#include "core/Globals.h"
#include "core/Keys.h"

namespace dandrelle {

namespace {

constexpr Vec2 kFirstSlot{130, 330};
constexpr int kTidiedSlots = 10;

void storeFood(int index, std::string name) {
    store().setString(getFormatedString(keys::kDishFood, index), std::move(name));
}

void seed() {
    store().setBool(keys::kDishSeeded, true);
    store().setInt(keys::kDishCount, 0);
    for (int slot = 1; slot <= kDishSlots; ++slot) {
        Database::setFruitPosition(slot, Database::defaultPosition(slot));
        storeFood(slot, "");
    }
    store().flush();
}

/// With a wrong count no food could be bought or eaten, and a stray plate could not be reached.
void mendNumbers() {
    // Counts up to the first empty slot and ignores the stored count. Names in slots 1, 2 and 4
    // give 2; the one in slot 4 stays stored but uncounted.
    int count = 0;
    while (count < kDishSlots && !Database::GetFruit(count + 1).empty()) {
        ++count;
    }
    store().setInt(keys::kDishCount, count);
    for (int slot = 1; slot <= kDishSlots; ++slot) {
        const Vec2 home = Database::defaultPosition(slot);
        const Vec2 astray = Database::getFruitPosition(slot) - home;
        // Either axis alone can send a plate home, and a distance of exactly 253 is still allowed.
        // For slot 1, whose home is x 130, an x of 383 stays and 384 is reset.
        if (std::max(std::abs(astray.x), std::abs(astray.y)) > Database::kSlotSpacing) {
            Database::setFruitPosition(slot, home);
        }
    }
}

}  // namespace

void Database::initialize() {
    if (!store().getBool(keys::kDishSeeded)) seed();
    mendNumbers();
    for (int slot = 1; slot <= kTidiedSlots; ++slot) {
        if (GetFruit(slot).find('0') != std::string::npos) removeFruitAtIndex(slot);
    }
}

bool Database::AddFruit(const std::string& name) {
    const int slot = getNumberOfFruit() + 1;
    if (slot > kDishSlots) return false;
    storeFood(slot, name);
    store().setInt(keys::kDishCount, slot);
    store().flush();
    logDebug(getFormatedString("add Fruit::%s", name));
    logDebug(getFormatedString("NoOfFruit::%d", slot));
    return true;
}

std::string Database::GetFruit(int index) {
    return store().getString(getFormatedString(keys::kDishFood, index));
}

int Database::getNumberOfFruit() {
    // A damaged count cannot lead outside the slots: -1 reads as 0, and too large a number as
    // kDishSlots.
    return std::clamp(store().getInt(keys::kDishCount), 0, kDishSlots);
}

bool Database::removeFruitAtIndex(int index) {
    const int count = getNumberOfFruit();
    if (index < 1 || index > count) return false;
    store().setInt(keys::kDishCount, count - 1);
    // Runs upwards so that each name is read before it is overwritten. Removing slot 1 from A, B,
    // C leaves B, C and an empty slot 3.
    for (int slot = index; slot <= kDishSlots; ++slot) {
        storeFood(slot, GetFruit(slot + 1));
    }
    store().flush();
    return true;
}

Vec2 Database::getFruitPosition(int index) {
    return {store().getInt(getFormatedString(keys::kDishX, index)),
            store().getInt(getFormatedString(keys::kDishY, index))};
}

void Database::setFruitPosition(int index, Vec2 position) {
    // The cast drops the fraction, so 130.9 is saved as 130.
    store().setInt(getFormatedString(keys::kDishX, index), static_cast<int>(position.x));
    store().setInt(getFormatedString(keys::kDishY, index), static_cast<int>(position.y));
    store().flush();
}

Vec2 Database::defaultPosition(int index) {
    // Slots lie in one row: x is 130 for slot 1, 383 for slot 2 and 636 for slot 3, all at y 330.
    return kFirstSlot + Vec2{kSlotSpacing * static_cast<float>(index - 1), 0};
}

void Database::PrintAllDishPosition() {
    for (int slot = 1; slot < kDishSlots; ++slot) {
        const Vec2 position = getFruitPosition(slot);
        logDebug(getFormatedString("X= %d , Y=%d", static_cast<int>(position.x), static_cast<int>(position.y)));
    }
}

}  // namespace dandrelle
