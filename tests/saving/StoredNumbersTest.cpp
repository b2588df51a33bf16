/*
 * Fills the saved game with numbers out of range and checks that every screen still opens, reacts
 * to taps and shows sensible values. The keys come from the source of `Keys.h`, and the test
 * parameter decides which wrong number each of them gets. For each screen the numbers are spoiled,
 * the game is quit and entered again, and the screen is checked before and after a series of
 * random taps. Random choices are seeded with the parameter, so a failing case can be repeated.
 */
#include <fmt/format.h>

#include <fstream>
#include <limits>
#include <random>
#include <regex>

#include "TestPaths.h"
#include "core/Database.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/Progress.h"
#include "tests/support/SavedGameTest.h"

namespace dandrelle {
namespace {

using Ints = std::numeric_limits<int>;
using Floats = std::numeric_limits<float>;

const std::vector<Store::Value> kWrongNumbers{
    -1, 11, 51, 1000, Ints::min(), Ints::max(), -1.0F, 101.0F, Floats::lowest(), Floats::infinity()};

/// Read from the header, so that a new key is not forgotten here. A pattern gives a key for each slot of the dish.
std::vector<std::string> everyKey() {
    // The raw string needs its own delimiter, as the pattern itself contains a bracket followed by
    // a quote. A declaration has to stand on one line to be found.
    const std::regex declaration(R"re(Key k\w+ = "(.*)";)re");
    std::ifstream header(std::filesystem::path(kSourceDirectory) / "Classes/core/Keys.h");
    std::vector<std::string> all;
    std::smatch found;
    for (std::string line; std::getline(header, line);) {
        if (!std::regex_search(line, found, declaration)) continue;
        const std::string key = found[1];
        if (key.find("%d") == std::string::npos) all.push_back(key);
        // The condition on "%d" skips this loop for plain keys. A pattern gives one key for each
        // slot from 1 to `kDishSlots`.
        for (int slot = 1; slot <= kDishSlots && key.find("%d") != std::string::npos; ++slot) {
            all.push_back(getFormatedString(key, slot));
        }
    }
    return all;
}

/// The parameter is a place in `kWrongNumbers`, for all keys alike; beyond those, each key gets one by chance or none.
class StoredNumbersTest : public SavedGameTest, public testing::WithParamInterface<std::size_t> {
protected:
    /// Some numbers are only read behind a switch, or for the food on her dish.
    StoredNumbersTest() {
        store().setBool(keys::kHasChosenLanguage, true);
        Database::initialize();
        for (int entry = 1; entry <= 3; ++entry) {
            Database::AddFruit("Eating_Food_1_1.png");
            store().setBool(getFormatedString(keys::kBasketFilled, entry), true);
        }
    }

    void spoilNumbers() {
        static const std::vector<std::string> kKeys = everyKey();
        // Guards against an empty list, which a header not found or declarations written
        // differently would give; the tests would then spoil nothing.
        ASSERT_THAT(kKeys, testing::Contains(keys::kLevel));
        for (const std::string& key : kKeys) {
            // Parameters 0 to 9 give all keys the same number. From 10 on each key draws from 0 to
            // 13, and a draw of 10 or more leaves it as it is.
            const std::size_t choice =
                GetParam() < kWrongNumbers.size() ? GetParam() : chance_() % (kWrongNumbers.size() + 4);
            if (choice < kWrongNumbers.size() && !holdsSwitchOrText(key)) store().set(key, kWrongNumbers[choice]);
        }
    }

    // Spares only a switch that is on and a text that is not empty.
    static bool holdsSwitchOrText(const std::string& key) {
        return store().getBool(key) || !store().getString(key).empty();
    }

    void pokeAround() {
        for (int taps = 0; taps < 25; ++taps) {
            // Read anew for each tap, since the last one may have changed the screen. An empty
            // list is skipped, as there is nothing to choose from.
            const std::vector<ShownNode> shown = nodes();
            if (!shown.empty()) tap(shown[chance_() % shown.size()].box.centre());
            wait(0.3);
        }
    }

    void expectSoundScreen() {
        EXPECT_EQ(Level_Number, std::clamp(Level_Number, kFirstLevel, kLastLevel));
        for (const ShownNode& node : nodes()) {
            const Rect& box = node.box;
            // Infinity and not-a-number fail here too, because neither compares as less than the
            // limit.
            EXPECT_LT(std::abs(box.x) + std::abs(box.y) + box.width + box.height, 10 * kParked.x) << node.name;
            EXPECT_TRUE(node.percent >= 0 && node.percent <= 100) << node.name;
            if (node.kind == ShownNode::Kind::Text) {
                // Rejects a negative number and a text that ends in four digits, such as "Level
                // -1" or "Level 1000". A date like 2020-05-06 passes, as its hyphens follow
                // digits.
                EXPECT_THAT(node.name, testing::Not(testing::ContainsRegex("(^| )-[0-9]|[0-9]{4}$")));
            }
        }
        EXPECT_THAT(files().missing(), testing::IsEmpty());
    }

    std::mt19937 chance_{GetParam()};
};

TEST_P(StoredNumbersTest, OutOfRangeTheyLeaveEveryScreenPlayable) {
    for (int id = number(ScreenId::Title); id <= number(ScreenId::FruitGame) && !HasFailure(); ++id) {
        SCOPED_TRACE(fmt::format("screen {}", id));
        // Repeated for each screen, because playing the one before may have stored good numbers
        // again.
        spoilNumbers();
        // Drops the running game, so that the next screen works from the saved numbers and not
        // from globals already loaded.
        quit();
        enter(static_cast<ScreenId>(id));
        expectSoundScreen();
        pokeAround();
        expectSoundScreen();
        // Throws when input is still locked after 10 s, which would leave a player stuck.
        waitForUnlock(10);
    }
}

TEST_P(StoredNumbersTest, OutOfRangeTheyLeaveHerFoodWithinReach) {
    spoilNumbers();
    enter(ScreenId::FeedingRoom);
    EXPECT_TRUE(shows("Eating_Food_1_1.png"));
    EXPECT_EQ(Database::getNumberOfFruit(), 3);
}

// Ten runs with one number for all keys and four mixed ones. This 4 is the number of mixed runs;
// the one in `spoilNumbers` sets how often a key is left alone.
INSTANTIATE_TEST_SUITE_P(, StoredNumbersTest, testing::Range<std::size_t>(0, kWrongNumbers.size() + 4));

}  // namespace
}  // namespace dandrelle
