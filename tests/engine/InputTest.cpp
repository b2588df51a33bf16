/*
 * Feeds events to the dispatcher and checks which listeners, menus and edit boxes react, and when.
 * Events are posted to a queue and handled in the next step. deliver() and type() post one event
 * and take one step, so in most tests the number after "@" counts the deliveries. Touch listeners
 * made by listen() write to the diary, and edit boxes are judged by their text after each series
 * of keystrokes.
 */
#include "engine/graphics/Label.h"
#include "engine/input/EditBox.h"
#include "engine/input/Menu.h"
#include "tests/engine/SteppedScene.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Kind = InputEvent::Kind;

// One character short of the limit of 16 used below; kFourteen leaves room for two.
constexpr const char* kFifteen = "Abcdefghijklmno";
constexpr const char* kFourteen = "Abcdefghijklmn";
// The pieces of emoji, each a keystroke of its own on some keyboards.
constexpr const char* kThumb = "\U0001F44D";
constexpr const char* kTone = "\U0001F3FD";
constexpr const char* kWoman = "\U0001F469";
constexpr const char* kJoiner = "\u200D";
constexpr const char* kGirl = "\U0001F467";
constexpr const char* kLetterF = "\U0001F1EB";
constexpr const char* kLetterR = "\U0001F1F7";
constexpr const char* kHeart = "\u2665";
constexpr const char* kAsEmoji = "\uFE0F";

// Starts from a std::string because two plain character pointers cannot be added.
std::string joined(auto... parts) {
    return (std::string() + ... + parts);
}

class InputTest : public SteppedScene {
protected:
    // The result of `began` decides whether this listener hears of the moves and the end of the
    // touch. The listener is returned so that a test can still change `swallows` or `enabled`. The
    // name is captured by value because the callbacks outlive this call.
    Ptr<TouchListener> listen(Node& node, const std::string& name, bool claims = true) {
        const auto began = [this, name, claims](const Touch&) {
            note(name + " began");
            return claims;
        };
        const auto moved = [this, name](const Touch& touch) {
            note(name + " moved to " + std::to_string(static_cast<int>(touch.location.x)));
        };
        return dispatcher().listen(node, {began, moved, [this, name](const Touch&) { note(name + " ended"); }});
    }

    void deliver(Kind kind, Vec2 location = {}) {
        dispatcher().post({kind, location});
        step();
    }

    void type(const std::string& text) {
        dispatcher().post({.kind = Kind::Text, .text = text});
        step();
    }

    /// Empties the box, types each keystroke, and checks what the box keeps and what one backspace leaves of it.
    void expectTyping(EditBox& box, const std::vector<std::string>& keystrokes, const std::string& kept,
                      const std::string& afterBackspace) {
        box.setText("");
        for (const std::string& keystroke : keystrokes)
            type(keystroke);
        EXPECT_EQ(box.text(), kept);
        deliver(Kind::Backspace);
        EXPECT_EQ(box.text(), afterBackspace);
    }
};

TEST_F(InputTest, ATouchGoesFromTheTopDownUntilItIsSwallowed) {
    listen(*addNode(0), "bottom");
    const auto hidden = addNode(1);
    hidden->setVisible(false);
    // Hiding a node does not silence its listener: it hears the touch and keeps it from "bottom".
    listen(*hidden, "hidden")->swallows = true;
    // Swallowing has no effect when the listener declines, so the touch goes on to "claims".
    listen(*addNode(3), "declines", false)->swallows = true;
    listen(*addNode(2), "claims");
    listen(*addNode(4), "disabled")->enabled = false;
    const auto paused = addNode(4);
    listen(*paused, "paused");
    paused->pause();

    deliver(Kind::Press);
    deliver(Kind::Release);
    // "claims" does not swallow, so "hidden" gets the touch as well, and both hear its end. The
    // disabled and the paused listener are passed over although they lie on top.
    EXPECT_THAT(diary_, ElementsAre("declines began@1", "claims began@1", "hidden began@1", "claims ended@2",
                                    "hidden ended@2"));
}

TEST_F(InputTest, OneFingerCountsAndOneMoveArrivesPerStep) {
    listen(*scene_, "it");
    for (const InputEvent& event : std::vector<InputEvent>{{Kind::Press},
                                                           {Kind::Press},
                                                           {Kind::Move, {1, 0}},
                                                           {Kind::Move, {2, 0}},
                                                           {Kind::Release},
                                                           {Kind::Press},
                                                           {Kind::Move, {3, 0}}}) {
        dispatcher().post(event);
    }
    step(2);
    // The second press is ignored while the finger is down. The first two moves merge into the
    // later one. The move to 3 waits for step 2, as step 1 has already delivered a move.
    EXPECT_THAT(diary_, ElementsAre("it began@1", "it moved to 2@1", "it ended@1", "it began@1", "it moved to 3@2"));
}

TEST_F(InputTest, ATouchThatEndsWhileTheDispatcherIsOffIsForgotten) {
    listen(*scene_, "it");
    dispatcher().listen(*scene_, KeyListener{[this](KeyCode) { note("key"); }});
    deliver(Kind::Press);
    dispatcher().setEnabled(false);
    // The touch ends in here, and the new press is not taken, so no touch is left when the
    // dispatcher is switched on again.
    for (const Kind kind : {Kind::Move, Kind::Back, Kind::Release, Kind::Press}) {
        deliver(kind);
    }
    dispatcher().setEnabled(true);
    for (const Kind kind : {Kind::Move, Kind::Release, Kind::Back, Kind::Press}) {
        deliver(kind);
    }
    // The move and the release in steps 6 and 7 belong to no touch and go unheard. The key at 8
    // and the press at 9 work as usual.
    EXPECT_THAT(diary_, ElementsAre("it began@1", "key@8", "it began@9"));
}

TEST_F(InputTest, ATransitionTakesNoInputAndLeavesTheSwitchAlone) {
    const auto incoming = make<Scene>();
    listen(*scene_, "out");
    listen(*incoming, "in");
    // Lasts a second, so the press in the second step falls well inside it.
    director().replaceScene(make<Transition>(1, incoming));
    step();
    deliver(Kind::Press);
    EXPECT_THAT(diary_, IsEmpty());
    // Input is held back without using setEnabled(), so whatever the game had chosen there is
    // still in force afterwards.
    EXPECT_TRUE(dispatcher().isEnabled());
}

TEST_F(InputTest, AListenerMayRemoveItselfAndOthersAndAddNewOnes) {
    listen(*addNode(0), "swallowed");
    const auto victim = addNode(1);
    listen(*victim, "victim");
    const auto actor = addNode(2);
    // The long name lives on the heap inside the callback. Reading it after the listener's own
    // node is gone shows that the callback is kept alive while it runs.
    const auto began = [&, name = std::string(100, 'x')](const Touch&) {
        actor->removeFromParent();
        victim->removeFromParent();
        listen(*addNode(3), "new");
        return !name.empty();
    };
    dispatcher().listen(*actor, {.began = began, .swallows = true});
    deliver(Kind::Press);
    deliver(Kind::Release);
    // The removed victim hears nothing, the listener added on top does not join the touch in
    // progress, and the lowest one is cut off because the claim still swallows.
    EXPECT_THAT(diary_, IsEmpty());
}

TEST_F(InputTest, AMenuSwallowsATouchOnItsItemAndFiresOnReleaseInside) {
    listen(*addNode(), "below", false);
    const auto menu = scene_->addChild(make<Menu>());
    menu->setPosition({400, 300});
    menu->addChild(make<MenuItem>("PopUp_Close.png", "", [this](MenuItem&) { note("chosen"); }))->setSize({100, 100});
    // The item is centred on the menu at (400, 300) and reaches 50 units each way, so x runs from
    // 350 to 450: 440 is inside and 460 is not.
    const Vec2 inside{440, 340};
    const Vec2 outside{460, 300};

    for (const auto& [from, to] : {std::pair{inside, inside}, {inside, outside}, {outside, inside}}) {
        deliver(Kind::Press, from);
        deliver(Kind::Release, to);
    }
    menu->setVisible(false);
    deliver(Kind::Press, inside);
    deliver(Kind::Release, inside);
    // Steps 1 and 3 press on the item, and the listener below hears neither. Only the first pair
    // also releases on it. Step 5 misses the item and step 7 meets a hidden menu, so both reach
    // the listener below.
    EXPECT_THAT(diary_, ElementsAre("chosen@2", "below began@5", "below began@7"));
}

TEST_F(InputTest, AnEditBoxCountsCharactersAndTellsTheEndOnce) {
    struct Delegate : EditBoxDelegate {
        void editBoxEditingDidEnd(EditBox& box) override { names.push_back(box.text()); }
        std::vector<std::string> names;
    } delegate;
    const auto box = scene_->addChild(make<EditBox>(Size{100, 80}, "EditName.png"));
    box->setDelegate(&delegate);
    box->setMaxLength(8);
    box->setPlaceholder("Name");
    const auto label = std::dynamic_pointer_cast<Label>(box->children().back());
    EXPECT_EQ(label->text(), "Name");

    // Typed before the keyboard is open, so it must leave no trace in the text.
    type("closed");
    box->openKeyboard();
    // Switching the dispatcher off stops touches and keys but not typing into an open box.
    dispatcher().setEnabled(false);
    type("Жу\n小😀");
    deliver(Kind::Backspace);
    // The line break was dropped and the backspace took the emoji, which leaves 3 characters. Five
    // of these ten fill the box up to 8.
    type("WWWWWWWWWW");
    // Text too wide for the box must be fitted into its 100 units and stay centred at (50, 40).
    EXPECT_LE(label->boundingBox().width, 100);
    EXPECT_THAT(label->boundingBox().centre(), IsAt(50, 40));
    deliver(Kind::Enter);
    // Editing has ended already, so neither this nor closeKeyboard() may tell the delegate again.
    deliver(Kind::Enter);
    box->closeKeyboard();
    EXPECT_THAT(delegate.names, ElementsAre("Жу小WWWWW"));

    box->openKeyboard();
    box->removeFromParent();
    EXPECT_EQ(dispatcher().editedBox(), nullptr);
    // Removing an open box ends the editing without telling the delegate.
    EXPECT_EQ(delegate.names.size(), 1u);
}

TEST_F(InputTest, AnEditBoxKeepsAnEmojiWholeAtItsLimitAndUnderBackspaceButTakesLettersOneByOne) {
    const std::string kSkinTone = joined(kThumb, kTone);
    const std::string kMotherAndDaughter = joined(kWoman, kJoiner, kGirl);
    const std::string kFrance = joined(kLetterF, kLetterR);
    const std::string kKeycap = joined("1", kAsEmoji, "\u20E3");
    const std::string kRedHeart = joined(kHeart, kAsEmoji);
    constexpr const char* kScotland = "\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F";
    struct Case {
        std::string text;
        std::string kept;
        std::string afterBackspace;
    };
    // The limit of 16 counts code points. 15 letters and a flag of two make 17, so the whole flag
    // is left out; 14 letters and a thumb with its tone make exactly 16, and only the "x" is lost.
    // Letters may be split: of the two code points after 15 letters, the first is kept.
    const Case cases[] = {
        {joined(kFifteen, kFrance), kFifteen, kFourteen},
        {joined(kFourteen, kSkinTone, "x"), joined(kFourteen, kSkinTone), kFourteen},
        {joined(kFourteen, kMotherAndDaughter), kFourteen, "Abcdefghijklm"},
        {joined("Ab", kSkinTone), joined("Ab", kSkinTone), "Ab"},
        {joined("Ab", kMotherAndDaughter), joined("Ab", kMotherAndDaughter), "Ab"},
        {joined("Ab", kFrance, kFrance), joined("Ab", kFrance, kFrance), joined("Ab", kFrance)},
        {joined("Ab", kKeycap), joined("Ab", kKeycap), "Ab"},
        {joined("Ab", kRedHeart), joined("Ab", kRedHeart), "Ab"},
        {kScotland, kScotland, ""},
        // A cluster of letters goes a character at a time, as before.
        {"नमस्ते", "नमस्ते", "नमस्त"},
        {"\u1100\u1161\u11A8", "\u1100\u1161\u11A8", "\u1100\u1161"},
        {joined(kFifteen, "ते"), joined(kFifteen, "त"), kFifteen},
        {"Mia", "Mia", "Mi"},
    };
    const auto box = scene_->addChild(make<EditBox>(Size{100, 80}, "EditName.png"));
    // Set while there is no limit of 16 yet, so that setMaxLength() has something to cut.
    box->setText(joined(kFifteen, kFrance));
    box->setMaxLength(16);
    EXPECT_EQ(box->text(), kFifteen) << "a stored name is cut as the limit is set";
    box->openKeyboard();
    for (const auto& [text, kept, afterBackspace] : cases) {
        SCOPED_TRACE(text);
        // The whole text arrives as one keystroke, as if pasted.
        expectTyping(*box, {text}, kept, afterBackspace);
    }
}

TEST_F(InputTest, AnEditBoxAtItsLimitLeavesOutAKeystrokeThatWouldGrowAnEmojiAndKeepsWhatItShowed) {
    struct Case {
        std::vector<std::string> keystrokes;
        std::string kept;
        std::string afterBackspace;
    };
    // Here the parts arrive one by one. 15 letters and a thumb fill the 16 places, so the tone is
    // left out, but the thumb already on show must not vanish with it.
    const Case cases[] = {
        {{kFifteen, kThumb, kTone}, joined(kFifteen, kThumb), kFifteen},
        {{kFifteen, kThumb, joined(kTone, "x")}, joined(kFifteen, kThumb), kFifteen},
        {{kFifteen, kHeart, kAsEmoji}, joined(kFifteen, kHeart), kFifteen},
        {{kFifteen, kLetterF, kLetterR}, joined(kFifteen, kLetterF), kFifteen},
        // The tone that fits joins the thumb, as backspace shows; the second one does not fit.
        {{kFourteen, kThumb, kTone, kTone}, joined(kFourteen, kThumb, kTone), kFourteen},
        // The joiner that fits stays, and goes with its emoji.
        {{kFourteen, kWoman, kJoiner, kGirl}, joined(kFourteen, kWoman, kJoiner), kFourteen},
    };
    const auto box = scene_->addChild(make<EditBox>(Size{100, 80}, "EditName.png"));
    box->setMaxLength(16);
    box->openKeyboard();
    for (const Case& row : cases) {
        // The index comes from the address of the row, so the loop has to run by reference.
        SCOPED_TRACE(testing::Message() << "row " << &row - cases);
        expectTyping(*box, row.keystrokes, row.kept, row.afterBackspace);
    }
}

}  // namespace
}  // namespace engine
