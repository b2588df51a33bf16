#pragma once

#include <optional>
#include <vector>

#include "baby/Baby.h"

namespace dandrelle {

/// The moods that she shows for a wish. A row without a wish or a stage holds for all.
struct MoodRow {
    std::optional<RoomNumber> wish{};
    std::optional<Stage> stage{};
    AnimationNames moods{};
};

/// What is queued whenever her queue runs empty: some of the mood list, and then some fixed animations.
struct QueueRow {
    enum class Pick { Random, First, FirstThree };

    std::optional<RoomNumber> wish{};
    std::optional<Stage> stage{};
    Pick pick = Pick::Random;
    AnimationNames then{};
    /// Plays as the row is queued.
    std::string_view sound{};
};

/// How one screen's moods differ from the usual ones. The first row that fits is taken.
struct MoodTable {
    enum class Voices { OfHerStage, OfTheNewborn };
    enum class Dirt { AtEveryStage, OnTheNewborn };

    std::vector<MoodRow> moods{};
    std::vector<QueueRow> queues{};
    Voices voices = Voices::OfHerStage;
    /// Whom the wish for a bath shows dirty.
    Dirt dirt = Dirt::AtEveryStage;

    /// Empty for a wish that is none.
    AnimationNames moodsFor(RoomNumber wish, Stage stage) const;
    const QueueRow& queueFor(RoomNumber wish, Stage stage) const;
};

/// The usual rest between two moods.
AnimationNames idleAndBlink();
/// The moods of the places where she plays: there the older ones get cross in their own way.
std::vector<MoodRow> playtimeMoods();

}  // namespace dandrelle
